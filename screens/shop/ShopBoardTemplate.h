#pragma once

// Registers the template "UI/ShopBoard" with its two cell templates.
void RegisterShopBoardTemplate();
