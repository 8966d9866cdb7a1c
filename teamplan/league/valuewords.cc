// Explaining how teampick reads the values of one word of numbers.dat.
#include "valuewords.h"

#include "datafile.h"
#include "teamdata/team.h"
#include "wording.h"

std::string keeps(long long k, int teams) {
  long long total = static_cast<long long>(teams) * teams;
  std::string at = "row " + std::to_string(k / teams + 1) + ", column " +
                   std::to_string(k % teams + 1);
  std::string s;
  if (k == total - 1)
    s = "entry " + std::to_string(total) + " (" + at + ") keeps its value";
  else
    s = "entries " + std::to_string(k + 1) + " to " + std::to_string(total) +
        " (from " + at + ") keep their values";
  if (teams != nteams) return s + " of 0";
  return s + " from teampick's previous run (0 in a fresh process)";
}

// How a lone value, written as raw and as text with its carriage returns
// dropped, looks next to what teampick stores; empty when it looks like
// that.
static std::string misread(const std::string &raw, const std::string &text,
                           short value, int teams) {
  std::string who = whoreads(teams);
  std::size_t i = 0;
  bool neg = false;
  if (i < text.size() && (text[i] == '-' || text[i] == '+'))
    neg = text[i++] == '-';
  int base = 10;
  std::size_t digits = i;
  if (text.size() > i + 1 && text[i] == '0') {
    if (text[i + 1] == 'x' || text[i + 1] == 'X') {
      base = 16;
      digits = i + 2;
    } else {
      base = 8;
      digits = i + 1;
    }
  }
  // The value as written in its base, and read as decimal, held exactly up
  // to a limit far beyond 16 bits.
  const long long big = 1000000000000LL;
  long long exact = 0, decimal = 0;
  bool huge = false;
  for (std::size_t j = digits; j < text.size(); j++) {
    char c = text[j];
    int d = c >= 'a' ? c - 'a' + 10 : c >= 'A' ? c - 'A' + 10 : c - '0';
    exact = exact * base + d;
    if (d < 10) decimal = decimal * 10 + d;
    if (exact > big || decimal > big) huge = true;
    if (huge) break;
  }
  if (neg) {
    exact = -exact;
    decimal = -decimal;
  }
  std::string s;
  const std::string modulo = "keeps numbers modulo 65536 (-32768 to 32767)";
  std::string v = std::to_string(value);
  if (base != 10 && (base == 16 || huge || decimal != value)) {
    s = quote(raw) + (base == 16 ? " is hexadecimal"
                                 : " is octal (it starts "
                                   "with 0)");
    if (!huge && exact == value)
      s += ": " + who + " reads " + v;
    else
      s += (huge ? "" : " for " + std::to_string(exact)) + ": " + who +
           " stores " + v + ", as it " + modulo;
  } else if (base == 10 && (huge || exact != value)) {
    s = quote(raw) + " is stored as " + v + ": " + who + " " + modulo;
  }
  if (!s.empty() && value == 0) s += ", and 0 means the teams never meet";
  return s;
}

// Why t, read as one word, is no number: "" or " (...)".
static std::string notanumber(const std::string &t) {
  std::size_t i = t.size() > 0 && (t[0] == '-' || t[0] == '+') ? 1 : 0;
  if (i == 1 && (t.size() == 1 || t[1] < '0' || t[1] > '9'))
    return " (a sign must be followed directly by a digit)";
  if (t.size() >= i + 2 && t[i] == '0' && (t[i + 1] == 'x' || t[i + 1] == 'X'))
    return " (0x must be followed by a hexadecimal digit)";
  return "";
}

// The values of a word read as several, from " is read as" on; failed: the
// last part is no number.
static std::string severalvalues(const league &lg, const std::string &raw,
                                 const std::string &last,
                                 const std::vector<part> &parts, bool failed,
                                 const std::string &who) {
  // The text of part i, carriage returns dropped.
  auto text = [&](std::size_t i) {
    std::size_t end = i + 1 < parts.size() ? parts[i + 1].begin : raw.size();
    if (parts[i].begin >= raw.size()) return std::string();
    return noreturns(raw.substr(parts[i].begin, end - parts[i].begin));
  };
  std::size_t nok = failed ? parts.size() - 1 : parts.size();
  std::string s = " is read as ";
  if (nok > 1) s += std::to_string(nok) + " values, ";
  bool octal = false;
  for (std::size_t i = 0; i < nok; i++) {
    if (i > 0) s += i + 1 == nok ? " and " : ", ";
    if (i == 5 && nok > 6) {
      s += "...";
      i = nok - 2;
      continue;
    }
    s += std::to_string(parts[i].value);
    // A leading 0 stops before an 8 or 9, which starts the next value.
    std::string t = text(i), u = i + 1 < parts.size() ? text(i + 1) : "";
    std::size_t z = !t.empty() && (t[0] == '-' || t[0] == '+') ? 1 : 0;
    if (t.size() > z && t[z] == '0' && !u.empty() &&
        (u[0] == '8' || u[0] == '9'))
      octal = true;
  }
  if (octal)
    s += " (a leading 0 makes a number octal, and 8 and 9 are not octal "
         "digits)";
  if (failed)
    s += ", then " + who + " stops at " + quote(noreturns(last)) +
         ", which is not a number, so " + keeps(lg.nread, lg.n);
  return s;
}

void noteword(const league &lg, const std::string &raw, const std::string &last,
              const std::vector<part> &parts, bool failed, const place &at,
              std::vector<finding> &found) {
  const std::string &file = lg.numbersfile;
  std::string who = whoreads(lg.n);
  std::string shown = trimreturns(raw);
  if (shown.find('\r') != std::string::npos)
    note(found, file, at,
         quote(shown) + ": " + who +
             " drops the carriage return inside it and reads " +
             quote(noreturns(shown)));
  if (parts.size() == 1 && !failed) {
    std::string s = misread(shown, noreturns(shown), parts[0].value, lg.n);
    if (!s.empty()) note(found, file, at, s);
  } else if (parts.size() == 1) {
    note(found, file, at,
         quote(shown) + " is not a number" + notanumber(noreturns(shown)) +
             ": " + who + " stops reading here, so " + keeps(lg.nread, lg.n));
  } else {
    note(found, file, at,
         quote(shown) + severalvalues(lg, raw, last, parts, failed, who));
  }
}
