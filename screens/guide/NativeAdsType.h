#pragma once

// Which of the host's adverts a placeholder shows.
enum class NativeAdsType { FloatAds = 0, NativeAds = 1, Other = 2 };
