#pragma once

#include <string_view>

// Constant texts of the client.
struct Defines {
    static constexpr std::string_view SettingUDID = "UDID";  // encrypted preference key of the device id
    static constexpr std::string_view LogoutEvent = "User.Logout";    // host event of a log-out
    static constexpr std::string_view IAPUpdateEvent = "IAP.Update";  // host event carrying store prices
    static constexpr std::string_view IAPResultEvent =
        "IAP.Result";  // host event announcing finished payments
    static constexpr std::string_view ConfigUpdateEvent =
        "Config.Update";  // host event carrying configuration overrides
    static constexpr std::string_view ShareAssetsImage = "AssetImage";
    static constexpr std::string_view ShareMarketUrl = "MarketURL";
};
