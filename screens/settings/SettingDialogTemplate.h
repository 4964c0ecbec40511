#pragma once

// Registers the template "UI/SettingDialog" with the languages it offers (en, zh, zht).
void RegisterSettingDialogTemplate();
