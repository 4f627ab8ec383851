// Places for the markers of a wheel: each as near its true angle as it can
// be while no two come closer than a gap, all the way round the circle.

const turn = 360;

// A run of markers set gap apart, centred where they are, on the whole,
// least far from their true angles (which are unwrapped: increasing, and
// more than a turn only after a run wrapped past 0).
function placed(run, gap) {
  const middle = (run.length - 1) / 2;
  const centre = run.reduce((sum, m, j) => sum + m.angle - (j - middle) * gap, 0) / run.length;
  run.forEach((m, j) => { m.shown = centre + (j - middle) * gap; });
  return run;
}

// The gap from run a's last marker to run b's first, going round.
const gapBetween = (a, b, wraps) => b[0].shown + (wraps ? turn : 0) - a[a.length - 1].shown;

// angles: degrees in [0, 360], or NaN for a marker not drawn; gap: the
// least angle between two markers (made smaller when they cannot all
// keep it). Returns the angle to draw each marker at, in [0, 360) (NaN
// stays NaN): runs of crowded markers are set gap apart, in the order of
// their angles (equal angles in the order given), and runs that then
// crowd each other, across 0 as well, are joined until none do.
export function spreadMarkers(angles, gap) {
  const markers = angles.map((angle, index) => ({ index, angle }))
    .filter((m) => Number.isFinite(m.angle))
    .map((m) => ({ index: m.index, angle: ((m.angle % turn) + turn) % turn }))
    .sort((a, b) => a.angle - b.angle || a.index - b.index);
  const step = Math.min(gap, markers.length > 0 ? turn / markers.length : gap);
  let runs = markers.map((m) => placed([m], step));
  for (let joined = true; joined && runs.length > 1;) {
    joined = false;
    for (let i = 0; i < runs.length && runs.length > 1; ++i) {
      const last = i === runs.length - 1;
      const next = last ? 0 : i + 1;
      if (gapBetween(runs[i], runs[next], last) >= step - 1e-9) continue;
      if (last) {
        runs[0].forEach((m) => { m.angle += turn; });
        runs = [...runs.slice(1, -1), placed([...runs[i], ...runs[0]], step)];
      } else {
        runs.splice(i, 2, placed([...runs[i], ...runs[next]], step));
      }
      joined = true;
    }
  }
  const shown = angles.map(() => NaN);
  for (const run of runs) for (const m of run) shown[m.index] = ((m.shown % turn) + turn) % turn;
  return shown;
}
