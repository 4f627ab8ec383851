// How files come and go: the drop area (a button that opens the file
// chooser, with Enter and Space too), the chooser itself, a file dropped
// anywhere on the page (a folder told apart where the browser says so),
// and bytes saved as a download.

// onFile(file, isFolder, given) for every file given; given: how many
// files came at once (only the first is taken).
export function attach(drop, input, onFile) {
  drop.addEventListener('click', () => input.click());
  drop.addEventListener('keydown', (event) => {
    if (event.key !== 'Enter' && event.key !== ' ') return;
    event.preventDefault();
    input.click();
  });
  input.addEventListener('change', () => {
    if (input.files.length > 0) onFile(input.files[0], false, input.files.length);
    input.value = ''; // choosing the same file again opens it again
  });
  document.addEventListener('dragover', (event) => {
    event.preventDefault();
    drop.classList.add('dragging');
  });
  document.addEventListener('dragleave', () => drop.classList.remove('dragging'));
  document.addEventListener('drop', (event) => {
    event.preventDefault();
    drop.classList.remove('dragging');
    const item = event.dataTransfer.items && event.dataTransfer.items[0];
    const entry = item && item.webkitGetAsEntry ? item.webkitGetAsEntry() : null;
    const file = event.dataTransfer.files[0];
    if (file) onFile(file, Boolean(entry && entry.isDirectory), event.dataTransfer.files.length);
  });
}

export function download(bytes, name) {
  const link = Object.assign(document.createElement('a'), {
    href: URL.createObjectURL(new Blob([bytes], { type: 'application/octet-stream' })), download: name });
  document.body.append(link);
  link.click();
  link.remove();
  setTimeout(() => URL.revokeObjectURL(link.href), 60000);
}
