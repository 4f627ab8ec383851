// Asks Windows what its code pages are and do, for tools/read-code-pages:
//
//   code_page_probe locales   every locale that the system knows, a line each:
//                             NAME TAB ANSI-PAGE TAB OEM-PAGE, the pages that
//                             the system has when it is the system locale
//   code_page_probe system    the system locale, GetACP() and GetOEMCP(), then
//                             CharToOemA of each byte 01..FF, a line each:
//                             BYTE TAB RESULT-BYTES
//   code_page_probe page N    the most bytes that a character of page N takes
//                             (GetCPInfo), then MultiByteToWideChar(N) of each
//                             byte 01..FF: BYTE TAB UTF-16 UNITS, or "-" when
//                             the byte alone is no character of page N
//
// Bytes and UTF-16 units are upper-case hexadecimal. The output is ASCII.

#define WIN32_LEAN_AND_MEAN
#include <windows.h>

#include <fcntl.h>
#include <io.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

DWORD NumberOf(LCID locale, LCTYPE type) {
  DWORD number = 0;
  GetLocaleInfoW(locale, type | LOCALE_RETURN_NUMBER, reinterpret_cast<LPWSTR>(&number),
                 sizeof number / sizeof(WCHAR));
  return number;
}

// A system locale takes its code pages from its default language; one with
// none of its own (LOCALE_CUSTOM_UNSPECIFIED) leaves the system English (US).
// A locale whose pages are UTF-8 reports them as CP_ACP and CP_OEMCP.
BOOL CALLBACK PrintLocale(LPWSTR name, DWORD, LPARAM) {
  DWORD language = 0;
  GetLocaleInfoEx(name, LOCALE_IDEFAULTLANGUAGE | LOCALE_RETURN_NUMBER,
                  reinterpret_cast<LPWSTR>(&language), sizeof language / sizeof(WCHAR));
  if (language == 0 || language == LOCALE_CUSTOM_UNSPECIFIED) language = 0x0409;
  DWORD ansi = NumberOf(language, LOCALE_IDEFAULTANSICODEPAGE);
  DWORD oem = NumberOf(language, LOCALE_IDEFAULTCODEPAGE);
  if (ansi == CP_ACP) ansi = CP_UTF8;
  if (oem == CP_OEMCP) oem = CP_UTF8;
  char narrow[LOCALE_NAME_MAX_LENGTH];
  WideCharToMultiByte(CP_UTF8, 0, name, -1, narrow, sizeof narrow, nullptr, nullptr);
  std::printf("%s\t%lu\t%lu\n", narrow, ansi, oem);
  return TRUE;
}

void PrintSystem() {
  WCHAR name[LOCALE_NAME_MAX_LENGTH];
  char narrow[LOCALE_NAME_MAX_LENGTH];
  GetSystemDefaultLocaleName(name, LOCALE_NAME_MAX_LENGTH);
  WideCharToMultiByte(CP_UTF8, 0, name, -1, narrow, sizeof narrow, nullptr, nullptr);
  std::printf("locale\t%s\nansi\t%u\noem\t%u\n", narrow, GetACP(), GetOEMCP());
  for (int byte = 1; byte <= 0xFF; ++byte) {
    char text[8] = {static_cast<char>(byte)};
    CharToOemA(text, text);
    std::printf("%02X\t", byte);
    for (size_t i = 0; i < std::strlen(text); ++i) {
      std::printf("%02X", static_cast<unsigned char>(text[i]));
    }
    std::printf("\n");
  }
}

void PrintPage(UINT page) {
  CPINFO info = {};
  GetCPInfo(page, &info);
  std::printf("maxbytes\t%u\n", info.MaxCharSize);
  for (int byte = 1; byte <= 0xFF; ++byte) {
    const char text[1] = {static_cast<char>(byte)};
    WCHAR units[4];
    const int count = MultiByteToWideChar(page, MB_ERR_INVALID_CHARS, text, 1, units, 4);
    std::printf("%02X\t", byte);
    if (count <= 0) std::printf("-");
    for (int i = 0; i < count; ++i) std::printf("%s%04X", i > 0 ? " " : "", units[i]);
    std::printf("\n");
  }
}

}  // namespace

int main(int argc, char** argv) {
  _setmode(_fileno(stdout), _O_BINARY);
  if (argc == 2 && std::strcmp(argv[1], "locales") == 0) {
    EnumSystemLocalesEx(PrintLocale, LOCALE_WINDOWS, 0, nullptr);
  } else if (argc == 2 && std::strcmp(argv[1], "system") == 0) {
    PrintSystem();
  } else if (argc == 3 && std::strcmp(argv[1], "page") == 0) {
    PrintPage(static_cast<UINT>(std::strtoul(argv[2], nullptr, 10)));
  } else {
    std::fprintf(stderr, "usage: code_page_probe locales | system | page N\n");
    return 2;
  }
  return std::fflush(stdout) == 0 ? 0 : 1;
}
