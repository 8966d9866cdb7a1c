// Escaping what a terminal would act on in bytes from outside.
#include "terminaltext.h"

#include "hidden.h"

std::string terminaltext(const std::string &bytes) {
  std::string s;
  for (std::size_t i = 0; i < bytes.size(); i++) {
    hiddenchar h = hiddenat(bytes.data(), bytes.size(), i);
    if (bytes[i] == '\\')
      s += "\\\\";
    else if (!actson(h))
      s.append(bytes, i, h.length);
    else
      s += hiddenescape(h);
    i += h.length - 1;
  }
  return s;
}
