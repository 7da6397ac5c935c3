/*
 * Turns a run's totals into a JSON object and back.
 */
#include "rules/run/run_stats.h"

#include "engine/io/json.h"
#include "rules/content/dict_reader.h"

// A key renamed here must be renamed in from_reader too, or that total reads back as 0.
engine::Json RunStats::to_dict(const RunStats& stats) {
  engine::Json dict = engine::Json::object();
  dict["money"] = stats.money;
  dict["matches"] = stats.matches;
  dict["best_turn"] = stats.best_turn;
  return dict;
}

RunStats RunStats::from_reader(const DictReader& reader) {
  RunStats stats;
  stats.money = reader.get_int("money");
  stats.matches = reader.get_int("matches");
  stats.best_turn = reader.get_int("best_turn");
  return stats;
}
