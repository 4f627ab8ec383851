// Writes the bundled sample chart file: a header record and 31 charts of
// made-up people, with names and places in code page 1252.
//
//   make_sample OUTPUT
//
// The output depends on nothing but this file, so it can be rebuilt at will.

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "support/chart_builder.h"

namespace {

using chart2auto::ChartBuilder;
using chart2auto::ChartRecord;

// One chart's birth data from the table: local clock time, a whole-hour zone offset, and
// coordinates split into degrees, minutes and a hemisphere letter.
struct Person {
  const char* name;  // code page 1252
  // Years use astronomical numbering, so -752 means 753 BC; DateText and JulianDay both depend on
  // that.
  int year, month, day, hour, minute;
  int zoneHours;      // local time minus universal time
  const char* place;  // code page 1252
  // In the table the sides are 'E' or 'W' and 'N' or 'S'; MakeChart makes only 'W' and 'S'
  // negative and treats any other letter as positive.
  int lonDegrees, lonMinutes;
  char lonSide;
  int latDegrees, latMinutes;
  char latSide;
  const char* note;  // code page 1252
};

// \xE4 ä  \xF6 ö  \xFC ü  \xDF ß  \xE9 é  \xE8 è  \xF1 ñ  \xE7 ç  \xE5 å
// \xF8 ø  \xE6 æ  \xE1 á  \xED í  \xF3 ó  \xFA ú  \xC9 É  \xD6 Ö  \xC5 Å
// \xE3 ã  \xEA ê  \xB1 ±  \x92 ’
// clang-format off
const Person kPeople[] = {
    {"Anna M\xFCller", 1990, 5, 12, 14, 35, 2, "M\xFCnchen", 11, 35, 'E', 48, 8, 'N',
     "Geburtsurkunde"},
    {"J\xFCrgen Gro\xDF", 1962, 11, 3, 6, 10, 1, "K\xF6ln", 6, 57, 'E', 50, 56, 'N',
     "Zeit laut Mutter \xB1 15 min"},
    {"Ren\xE9" "e Dubois", 1975, 2, 28, 23, 50, 1, "Besan\xE7on", 6, 1, 'E', 47, 14, 'N', ""},
    {"Jos\xE9 Mu\xF1oz", 1988, 7, 19, 9, 5, 2, "M\xE1laga", 4, 25, 'W', 36, 43, 'N',
     "  Hospital Carlos Haya  "},
    {"\xC5sa Lindstr\xF6m", 1993, 1, 7, 17, 42, 1, "G\xF6teborg", 11, 58, 'E', 57, 42, 'N',
     "Enligt f\xF6rlossningsjournal"},
    {"S\xF8ren Kj\xE6r", 1959, 9, 30, 4, 20, 1, "\xC5rhus", 10, 13, 'E', 56, 9, 'N', ""},
    {"Zo\xEB L\xE9vesque", 2001, 4, 1, 12, 0, -4, "Qu\xE9" "bec", 71, 13, 'W', 46, 49, 'N',
     "Midi pile, selon le p\xE8re"},
    {"Bj\xF6rn \xD6stberg", 1971, 12, 24, 22, 15, 1, "Ume\xE5", 20, 16, 'E', 63, 50, 'N', ""},
    {"In\xEAs Concei\xE7\xE3o", 1984, 6, 10, 3, 45, -3, "S\xE3o Paulo", 46, 38, 'W', 23, 33,
     'S', "Certid\xE3o de nascimento"},
    {"Fran\xE7ois Th\xE9ry", 1946, 8, 15, 8, 30, 2, "Orl\xE9" "ans", 1, 54, 'E', 47, 54, 'N',
     ""},
    {"M\xE5ns \xC5kesson", 1999, 10, 21, 19, 5, 2, "Malm\xF6", 13, 0, 'E', 55, 36, 'N', ""},
    {"Guillermo Ib\xE1\xF1" "ez", 1967, 3, 3, 13, 13, 1, "Le\xF3n", 5, 34, 'W', 42, 36, 'N',
     "Dato del registro civil"},
    {"Katharina Wei\xDF", 1980, 1, 29, 0, 40, 1, "D\xFCsseldorf", 6, 47, 'E', 51, 14, 'N',
     "kurz nach Mitternacht"},
    {"Ma\xEBlle Nicola\xEF", 1996, 9, 9, 10, 10, 2, "Gen\xE8ve", 6, 9, 'E', 46, 12, 'N', ""},
    {"Ra\xFAl Due\xF1" "as", 1955, 5, 5, 16, 55, 1, "C\xF3rdoba", 4, 47, 'W', 37, 53, 'N', ""},
    {"Hans-J\xF6rg Sch\xE4" "fer", 1949, 7, 4, 21, 20, 2, "Z\xFCrich", 8, 32, 'E', 47, 22,
     'N', "Hebamme: \x92kurz vor halb zehn\x92"},
    {"Ol\xE9" "a Fern\xE1ndez", 2005, 11, 30, 7, 7, -3, "Montevideo", 56, 10, 'W', 34, 54, 'S',
     ""},
    {"Ingrid S\xE6ther", 1938, 2, 14, 11, 30, 1, "Troms\xF8", 18, 57, 'E', 69, 39, 'N',
     "Kirkebok"},
    {"Ana\xEFs Berg\xE8re", 1977, 10, 2, 15, 45, 1, "N\xEEmes", 4, 21, 'E', 43, 50, 'N', ""},
    {"L\xE6titia \xD8rsted", 1965, 6, 21, 5, 2, 2, "Odense", 10, 23, 'E', 55, 24, 'N',
     "Sommersolhverv"},
    {"Jes\xFAs Pe\xF1" "a", 1991, 8, 8, 18, 18, 2, "Valladolid", 4, 43, 'W', 41, 39, 'N', ""},
    {"Fr\xE9" "d\xE9ric Ch\xE2telet", 1958, 12, 1, 2, 30, 1, "Nancy", 6, 11, 'E', 48, 41, 'N',
     ""},
    {"\xC9lodie Ma\xEEtre", 2010, 3, 20, 9, 25, 1, "Li\xE8ge", 5, 34, 'E', 50, 38, 'N',
     "\xC9quinoxe"},
    {"G\xFCnther K\xF6hler", 1944, 4, 17, 23, 5, 2, "L\xFC" "beck", 10, 41, 'E', 53, 52, 'N',
     "Kriegsjahr, Zeit unsicher"},
    {"Luc\xED" "a Ord\xF3\xF1" "ez", 1986, 2, 2, 12, 12, -5, "Bogot\xE1", 74, 4, 'W', 4, 36, 'N',
     ""},
    {"Ren\xE9 Fa\xFF", 1970, 7, 14, 20, 0, -4, "Montr\xE9" "al", 73, 34, 'W', 45, 30, 'N', ""},
    {"Dag\xE9" "e H\xE5kansson", 1998, 5, 31, 6, 6, 2, "V\xE4" "ster\xE5s", 16, 33, 'E', 59,
     37, 'N', ""},
    {"P\xE9" "ter Gy\xF6rgy", 1952, 1, 1, 0, 5, 1, "P\xE9" "cs", 18, 14, 'E', 46, 4, 'N',
     "Neujahr"},
    {"Roma, fondazione", -752, 4, 21, 6, 0, 1, "Roma", 12, 29, 'E', 41, 54, 'N',
     "Tradizione di Varrone"},
    {"Caesar, Iden", -43, 3, 15, 11, 0, 1, "Roma", 12, 29, 'E', 41, 54, 'N', ""},
    {"Mar\xED" "a Jos\xE9 Ag\xFC" "ero", 2020, 2, 29, 4, 44, 1, "A Coru\xF1" "a", 8, 24, 'W', 43,
     22, 'N', "Ano bisiesto"},
};
// clang-format on

// Julian day at the given universal time: Julian calendar before
// 1582-10-15, Gregorian from then on; astronomical year numbering.
double JulianDay(int year, int month, int day, double hours) {
  // January and February count as months 13 and 14 of the year before, so a leap day falls at the
  // end of the counted year; 1990-02 becomes 1989-14.
  if (month <= 2) {
    year -= 1;
    month += 12;
  }
  // The yyyymmdd comparison runs after the shift, which cannot move a date across the cutover: a
  // shifted January 1583 is 15821301, still past 15821015.
  const bool gregorian = year * 10000 + month * 100 + day >= 15821015;
  // floor instead of integer division makes negative years round down, so year -753 gives century
  // -8 rather than -7.
  const int century = static_cast<int>(std::floor(year / 100.0));
  // The Gregorian correction for 1990 (century 19) is 2 - 19 + 4 = -13.
  const int b = gregorian ? 2 - century + century / 4 : 0;
  // The .5 puts the day boundary at universal midnight, since Julian days begin at noon;
  // 2000-01-01 at 12 hours traces to 2452653 + 428 + 1 - 13 - 1524.5 + 0.5 = 2451545.0.
  return std::floor(365.25 * (year + 4716)) + std::floor(30.6001 * (month + 1)) + day + b - 1524.5 +
         hours / 24.0;
}

// A small deterministic generator, so the sample never changes.
class Random {
 public:
  double Uniform(double low, double high) {
    // Unsigned overflow wraps modulo 2^64, so this step is defined and gives the same sequence on
    // every platform.
    state_ = state_ * 6364136223846793005ULL + 1442695040888963407ULL;
    // The top 53 bits times 2^-53 give a fraction below 1, which is then scaled onto the span from
    // low toward high.
    return low + (high - low) * static_cast<double>(state_ >> 11) * 0x1.0p-53;
  }

 private:
  // Fixed seed. main draws every chart from one generator in a fixed order, so adding, removing or
  // reordering any draw changes every later chart.
  uint64_t state_ = 0x5EED;
};

// The index picks the format, so the same person gets different date text at a different position
// in the table.
std::string DateText(const Person& p, size_t index) {
  char text[16];
  // Years before 1 print as the positive BC year: -752-04-21 becomes 0753 0421.
  if (p.year < 1) {
    // Old charts keep the year in four digits, a blank, then month and day.
    std::snprintf(text, sizeof text, "%04d %02d%02d", -p.year + 1, p.month, p.day);
  } else if (index % 3 == 0) {
    // Every third chart, starting at index 0, gets unpadded fields, such as 12/5/1990.
    std::snprintf(text, sizeof text, "%d/%d/%d", p.day, p.month, p.year);
  } else {
    // The others get two-digit fields, such as 03/11/62 for index 1.
    std::snprintf(text, sizeof text, "%02d/%02d/%02d", p.day, p.month, p.year % 100);
  }
  return text;
}

// Text fields come straight from the table, while numeric fields are cycled by index or drawn from
// the shared generator, whose draw order must stay fixed.
ChartRecord MakeChart(const Person& p, size_t index, Random& random) {
  char time[8], zone[8], lon[16], lat[16];
  std::snprintf(time, sizeof time, "%02d:%02d", p.hour, p.minute);
  // %+d always shows the sign, giving +2 or -4.
  std::snprintf(zone, sizeof zone, "%+d", p.zoneHours);
  // Longitude degrees are padded to three digits (011:35), latitude degrees to two.
  std::snprintf(lon, sizeof lon, "%03d:%02d", p.lonDegrees, p.lonMinutes);
  std::snprintf(lat, sizeof lat, "%02d:%02d", p.latDegrees, p.latMinutes);

  // This can leave the 0 to 24 range: 0:40 at +1 gives -0.333, which JulianDay carries as a
  // negative fraction into the day before, and 20:00 at -4 gives 24.
  const double universalHours = p.hour + p.minute / 60.0 - p.zoneHours;
  // Each table is cycled by index modulo its own length, so the combinations vary from chart to
  // chart; index 9 takes chart type 1, variant 2, house system 4 and aux integer 100.
  constexpr int kChartTypes[] = {0, 1, 2, 11, 12, 15, 14, 3};
  constexpr int kHouseSystems[] = {0, 1, 4, 10, 13, 2, 5};
  constexpr int kVariants[] = {0, 1, 257, 2, 0, 3};
  constexpr int kAuxIntegers[] = {0, 25, -25, 100, 12, -7};

  ChartBuilder chart;
  chart.Name(p.name)
      .DateText(DateText(p, index))
      .TimeText(time)
      .ZoneText(zone)
      .LongitudeText(lon, p.lonSide)
      .LatitudeText(lat, p.latSide)
      .PlaceText(p.place)
      .NoteText(p.note)
      .JulianDay(JulianDay(p.year, p.month, p.day, universalHours))
      .ChartType(kChartTypes[index % 8])
      .ChartVariant(kVariants[index % 6])
      .HouseSystem(kHouseSystems[index % 7])
      .AuxInteger(kAuxIntegers[index % 6]);

  // Houses: six increasing cusps from the ascendant, the other six opposite.
  double cusp = random.Uniform(0, 360);
  // Each of cusps 1 to 6 moves forward 24 to 36 degrees from the one before, wrapping at 360, and
  // cusp n+6 is set 180 degrees from cusp n.
  for (size_t n = 1; n <= 6; ++n) {
    chart.Cusp(n, cusp).Cusp(n + 6, std::fmod(cusp + 180, 360));
    cusp = std::fmod(cusp + random.Uniform(24, 36), 360);
  }
  // Thirty points with three draws each make a fixed run of 90 draws after the cusps.
  for (size_t n = 1; n <= 30; ++n) {
    chart.PointLongitude(n, random.Uniform(0, 360))
        .PointValueB(n, random.Uniform(-8, 8))
        .PointValueC(n, random.Uniform(-1.5, 15));
  }
  // A record built so far is read back, so points 17 and 18 take cusps 1 and 10 exactly as the
  // record stores them; the last Build includes that change.
  const ChartRecord& built = chart.Build();
  chart.PointLongitude(17, built.Double(chart2auto::CuspOffset(1)))
      .PointLongitude(18, built.Double(chart2auto::CuspOffset(10)));

  // West and south are negative, so 46°38' W gives -46.633.
  const double lonValue = (p.lonDegrees + p.lonMinutes / 60.0) * (p.lonSide == 'W' ? -1 : 1);
  const double latValue = (p.latDegrees + p.latMinutes / 60.0) * (p.latSide == 'S' ? -1 : 1);
  // Reals 4 to 6 repeat the table's place and zone as numbers, 1 and 3 are drawn, and 2 is the
  // same in every chart.
  chart.AuxReal(1, random.Uniform(0, 24))
      .AuxReal(2, 23.4392911)
      .AuxReal(3, random.Uniform(-10, 70))
      .AuxReal(4, lonValue)
      .AuxReal(5, latValue)
      .AuxReal(6, p.zoneHours);
  for (int flag = 1; flag <= 6; ++flag) {
    const double draw = random.Uniform(0, 1);
    // One draw per flag gives 0 about half the time, 1 about 40% of the time and 0xFF about 10% of
    // the time.
    chart.Flag(flag, draw < 0.5 ? 0 : (draw < 0.9 ? 1 : 0xFF));
  }
  return chart.Build();
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: make_sample OUTPUT\n");
    return 2;
  }
  Random random;
  std::vector<ChartRecord> charts;
  // The index passed here also picks the date format and the cycled values, so reordering kPeople
  // changes more than the order of the charts.
  for (size_t i = 0; i < std::size(kPeople); ++i)
    charts.push_back(MakeChart(kPeople[i], i, random));
  // The header holds only a name and a literal note, and that note matches the 31 entries of
  // kPeople.
  ChartBuilder header;
  header.Name("Chart file").NoteText("31 charts");
  const std::vector<uint8_t> file = chart2auto::ChartFile(header.Build(), charts);

  // Binary mode writes the bytes unchanged on platforms that translate line ends.
  FILE* out = std::fopen(argv[1], "wb");
  // A failed open, a short write or a failed close all end in perror and exit status 1.
  if (out == nullptr || std::fwrite(file.data(), 1, file.size(), out) != file.size() ||
      std::fclose(out) != 0) {
    std::perror(argv[1]);
    return 1;
  }
  return 0;
}
