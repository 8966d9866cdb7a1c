// The one wording of a file or folder that cannot be used.
#include "cannot.h"

#include <cerrno>
#include <cstring>

#include "terminaltext.h"

std::string cannot(const std::string &verb, const std::string &what,
                   const std::string &reason) {
  return "cannot " + verb + " " + terminalpath(what) + ": " + reason;
}

std::string reasonfor(int error) {
  if (error == EISDIR) return "it is a folder";
  return std::strerror(error ? error : EIO);
}
