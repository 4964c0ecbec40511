#pragma once

// What an own advert asks the player to do.
enum class TrevokAdType { Install = 1, View = 2 };
