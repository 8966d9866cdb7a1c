// The cut of a team's word, made once, and its terminal text.
#include "teamword.h"

#include "team.h"
#include "terminaltext.h"
#include "utf8.h"

std::size_t keptbytes(const char *word, std::size_t size) {
  const std::size_t most = static_cast<std::size_t>(namemax);
  if (size <= most) return size;
  return utf8cut(word, most);
}

teamword::teamword(const std::string &w)
    : text(w), word(w, 0, keptbytes(w.data(), w.size())) {}

std::string terminalname(const teamword &name) {
  return terminaltext(name.word);
}
