// The JSON the page's script reads: names escaped by jsonstring, numbers
// as they are, nothing else.
#include "pagedata.h"

#include "league/gridcolours.h"
#include "league/markup.h"

// "[1,2,3]": a list of numbers.
static void writelist(const std::vector<int> &list, std::ostream &out) {
  out << '[';
  for (std::size_t i = 0; i < list.size(); i++)
    out << (i ? "," : "") << list[i];
  out << ']';
}

// One precomputed answer: its kind (k 0 for the largest sets, else the
// set size of the fewest games), picks, value, bound, count and a set.
static void writeanswer(const pageresult &r, std::ostream &out) {
  out << "{\"k\":" << r.k << ",\"picks\":";
  writelist(r.picks, out);
  out << ",\"proven\":" << (r.proven ? "true" : "false")
      << ",\"counted\":" << (r.counted ? "true" : "false")
      << ",\"value\":" << r.value << ",\"bound\":" << r.bound
      << ",\"count\":" << jsonstring(r.count) << ",\"set\":";
  writelist(r.sets.empty() ? std::vector<int>() : r.sets.front(), out);
  out << '}';
}

void writepagedata(const pageinput &in, std::ostream &out) {
  const league &lg = *in.lg;
  out << "{\"n\":" << lg.n << ",\n\"names\":[";
  for (int t = 0; t < lg.n; t++)
    out << (t ? "," : "") << jsonname(lg.name[static_cast<std::size_t>(t)]);
  out << "],\n\"meet\":[";
  for (int a = 0; a < lg.n; a++) {
    out << (a ? ",\n[" : "[");
    bool first = true;
    for (int b = a + 1; b < lg.n; b++) {
      int g = pairgames(lg, a, b);
      if (g == 0) continue;
      out << (first ? "" : ",") << b << ',' << g;
      first = false;
    }
    out << ']';
  }
  out << "],\n\"allmeet\":" << (everyonemeets(lg) ? "true" : "false")
      << ",\"with\":";
  writelist(in.with, out);
  out << ",\"searchms\":" << pagesearchms << ",\n\"answers\":[";
  bool first = true;
  std::vector<const pageresult *> answers = {&in.best, &in.bestwith};
  for (const pageresult &r : in.fewest) answers.push_back(&r);
  for (const pageresult *r : answers)
    if (r->done) {
      out << (first ? "" : ",");
      writeanswer(*r, out);
      first = false;
    }
  out << "]}";
}
