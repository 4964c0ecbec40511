#pragma once

// The code a product's goods list begins with: the two one-time goods, or anything else (a
// diamond pack, whose entries are diamond amounts).
enum class IAPItemType { RemoveADS = 1001, SuperFocus = 1002, Other = 1003 };
