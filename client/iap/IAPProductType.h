#pragma once

// What kind of good a product is.
enum class IAPProductType { Consumable = 0, NonConsumable = 1, Subscription = 2 };
