// The fourteen text effects of the game, one instance each, by the tag that writes them.
// Each is defined in its own file; custom_fx.h lists them in the order a label installs them.
#pragma once

class TextEffect;

// Motion along the span, forever
const TextEffect& lift_text_effect();      // LiftTextEffect, "lift"
const TextEffect& slide_text_effect();     // SlideTextEffect, "slide"
const TextEffect& bonus_text_effect();     // BonusTextEffect, "bonus"
const TextEffect& reveal_text_effect();    // RevealTextEffect, "reveal"
const TextEffect& sticky_text_effect();    // StickyTextEffect, "sticky"
const TextEffect& ignite_text_effect();    // IgniteTextEffect, "ignite"
const TextEffect& identify_text_effect();  // IdentifyTextEffect, "identify"

// Opacity waves, forever
const TextEffect& match_text_effect();  // MatchTextEffect, "match"
const TextEffect& temp_text_effect();   // TempTextEffect, "temp"

// Entrances: once, some with a lasting motion after
const TextEffect& bar_text_effect();     // BarTextEffect, "bar"
const TextEffect& bubble_effect();       // BubbleEffect, "bubble"
const TextEffect& bubble_once_effect();  // BubbleOnceEffect, "bubble_once"
const TextEffect& pop_in_effect();       // PopInEffect, "pop_in"
const TextEffect& defeat_text_effect();  // DefeatTextEffect, "defeat"
