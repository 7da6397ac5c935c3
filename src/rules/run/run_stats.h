// RunStats: the running totals of one run, which the end of each round adds to and the
// end-of-round panel shows. Saved in the run file as "run_stats".
#pragma once

#include "engine/io/json_fwd.h"
#include "rules/core/money.h"

class DictReader;

struct RunStats {
  Money money = 0;      // the coins of each round, summed, before any hat is paid
  Money matches = 0;    // matches made, summed
  Money best_turn = 0;  // the best single match's coins times its multiplier

  // The saved form: "money", "matches", "best_turn".
  static engine::Json to_dict(const RunStats& stats);
  // Reads the same keys, each 0 when absent or not a number.
  static RunStats from_reader(const DictReader& reader);

  bool operator==(const RunStats&) const = default;
};
