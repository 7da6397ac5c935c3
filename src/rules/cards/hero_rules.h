// The two rules of heroes and monsters, which fire on the master card of a match when the
// match right after it holds the other kind: a hero's match followed by a monster earns
// treasure gifts, a monster's match followed by a hero leaves tombstones. Both come as a
// set that is matched at once. A card that is both a hero and a monster follows both rules.
#pragma once

class CardData;
class MatchData;
class MatchGame;

// From the hero's on_other_match: a set of treasure gifts when the match holds a monster.
void gift_rule(const CardData& hero, const MatchData& match_data, MatchGame& game);
// From the monster's on_other_match: a set of tombstones when the match holds a hero.
void tombstone_rule(const CardData& monster, const MatchData& match_data, MatchGame& game);
