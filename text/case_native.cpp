// Native casing: the environment's character locale when it is a UTF-8
// one, otherwise C.UTF-8, so letters beyond ASCII (Å, Ø, À, Œ) lower as they
// do on Windows even when the test environment runs in the plain C locale.
#include "text/case.h"

#include <langinfo.h>
#include <locale.h>
#include <wctype.h>

#include <cstring>

namespace text {
namespace {

bool IsUtf8(locale_t locale) {
  const char* codeset = nl_langinfo_l(CODESET, locale);
  return codeset != nullptr && std::strcmp(codeset, "UTF-8") == 0;
}

locale_t OpenCaseLocale() {
  if (locale_t user = newlocale(LC_CTYPE_MASK, "", nullptr)) {
    if (IsUtf8(user)) return user;
    freelocale(user);
  }
  return newlocale(LC_CTYPE_MASK, "C.UTF-8", nullptr);
}

// Used only where the C library offers no UTF-8 locale: ASCII, Latin-1 and
// the letters Windows-1252 adds above it.
wchar_t LowerLatin(wchar_t c) {
  if ((c >= L'A' && c <= L'Z') || (c >= 0xC0 && c <= 0xDE && c != 0xD7)) {
    return static_cast<wchar_t>(c + 0x20);
  }
  switch (c) {
    case 0x0152: return 0x0153;  // OE ligature
    case 0x0160: return 0x0161;  // S caron
    case 0x017D: return 0x017E;  // Z caron
    case 0x0178: return 0x00FF;  // Y diaeresis
    default: return c;
  }
}

wchar_t UpperLatin(wchar_t c) {
  if ((c >= L'a' && c <= L'z') || (c >= 0xE0 && c <= 0xFE && c != 0xF7)) {
    return static_cast<wchar_t>(c - 0x20);
  }
  switch (c) {
    case 0x0153: return 0x0152;
    case 0x0161: return 0x0160;
    case 0x017E: return 0x017D;
    case 0x00FF: return 0x0178;
    default: return c;
  }
}

const locale_t& CaseLocale() {
  static const locale_t locale = OpenCaseLocale();
  return locale;
}

}  // namespace

std::wstring LowerText(const std::wstring& source) {
  const locale_t locale = CaseLocale();
  std::wstring lowered(source);
  for (wchar_t& c : lowered) {
    c = locale != nullptr
            ? static_cast<wchar_t>(towlower_l(static_cast<wint_t>(c), locale))
            : LowerLatin(c);
  }
  return lowered;
}

std::wstring UpperText(const std::wstring& source) {
  const locale_t locale = CaseLocale();
  std::wstring upper(source);
  for (wchar_t& c : upper) {
    c = locale != nullptr
            ? static_cast<wchar_t>(towupper_l(static_cast<wint_t>(c), locale))
            : UpperLatin(c);
  }
  return upper;
}

}  // namespace text
