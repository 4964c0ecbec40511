#pragma once

// Registers the templates of the client's screens: "UI/Orlent", "UI/TrevokAdDialog",
// "UI/QRCodeDialog", "UI/AlphaBGBlock" and "UI/AlphaBg".
void RegisterClientScreens();
