// Escaping what a terminal would act on in bytes from outside.
#include "terminaltext.h"

#include "hidden.h"

// bytes with what a terminal acts on escaped, and a backslash doubled when
// `doubled`.
static std::string escaped(const std::string &bytes, bool doubled) {
  std::string s;
  for (std::size_t i = 0; i < bytes.size(); i++) {
    hiddenchar h = hiddenat(bytes.data(), bytes.size(), i);
    if (doubled && bytes[i] == '\\')
      s += "\\\\";
    else if (!actson(h))
      s.append(bytes, i, h.length);
    else
      s += hiddenescape(h);
    i += h.length - 1;
  }
  return s;
}

std::string terminaltext(const std::string &bytes) {
  return escaped(bytes, true);
}

std::string terminalpath(const std::string &path) {
  return escaped(path, false);
}

std::string echoed(const std::string &word) {
  return "'" + terminaltext(word) + "'";
}
