#pragma once

// Registers the template "UI/DailySignDialog".
void RegisterDailySignTemplate();
