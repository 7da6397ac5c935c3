/*
 * Gives Collectible its one out-of-line virtual member, the defaulted destructor.
 */
#include "rules/content/collectible.h"

Collectible::~Collectible() = default;
