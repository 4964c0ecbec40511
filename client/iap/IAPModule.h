#pragma once

#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "client/BaseModule.h"
#include "client/iap/IAPProduct.h"
#include "foundation/json/JArray.h"

// The purchase module: the product list (the offline catalogue "OfflineIAP" when the game ships
// one, else the game-center service's), the crediting of diamonds from paid orders, the store's
// price texts in the configuration's "IAPPrice", and the stored purchase flags.
class IAPModule final : public BaseModule {
public:
    std::map<int, std::shared_ptr<IAPProduct>> Products;  // by product id
    bool isADRemoved = false;        // adverts bought away
    bool isSuperFocus = false;       // the stronger aiming aid bought
    bool isPassFirstPlayer = false;  // the beginner has passed the first run

    // Listens to the host's "IAP.Update" (store prices) and "IAP.Result" (a payment finished).
    void Init(std::function<void()> cb) override;
    // Credits orders paid while the game was away, fetches the product list and reads the flags.
    void Ready() override;
    void Destroy() override {}

    // Rebuilds the product list, then calls cb. A product id met twice keeps the first product.
    void UpdateProducts(std::function<void()> cb);
    // Every product, by ascending OrderIndex.
    [[nodiscard]] std::vector<std::shared_ptr<IAPProduct>> GetProductList() const;
    // Credits the sum of the results read as integers (0 for anything else).
    void UpdateResults(const foundation::json::JArrayPtr& result, bool isRestore);

private:
    void OnPrices(const foundation::json::JObjectPtr& prices);
    void CreditPayResults();
};
