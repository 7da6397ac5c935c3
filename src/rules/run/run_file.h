// The run file's object: what PlayerRun writes into "run.json" and reads back from it.
//
// Key fields are always written; "hat_goal", "hat_cost" and "hat_goal_cards" only when they
// hold something. Reading goes through a DictReader: an absent or mistyped entry gives the
// reader's default and reading goes on. Generator seeds and states are written as unsigned
// 64-bit integers and come back exactly.
#pragma once

#include "engine/io/json_fwd.h"

class DictReader;
class PlayerRun;

// The whole run as the run file's object.
engine::Json run_file_object(const PlayerRun& run);

// Every field of the run from a run file's object. A cat key the registry lacks logs
// "[run] fail to load cat %s" and gives "orange"; cards and hats the registry lacks are left
// out silently.
void run_file_read(PlayerRun& run, DictReader& reader);
