#pragma once

// Where today stands in the sign-in series.
enum class DailyStatus { None = 0, CanGet = 1, AlreadyGet = 2, Break = 3 };
