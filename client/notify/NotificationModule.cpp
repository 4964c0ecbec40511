/*
 * Passes notifications to the host's native module. AddRepeat collects daily reminders, Register
 * hands the whole list over through Schedule, and Clean clears the host's side but leaves the list
 * alone. Without a client or native module, scheduling and cleaning do nothing.
 */
#include "client/notify/NotificationModule.h"

#include <algorithm>

#include "client/Client.h"
#include "client/native/NativeModule.h"

NativeModule* NotificationModule::Native() {
    Client* client = Client::Ins();
    return client ? client->Native : nullptr;
}

void NotificationModule::Init(std::function<void()> cb) {
    Clean();
    if (cb) cb();
}

void NotificationModule::AddRepeat(const std::shared_ptr<NotificationInfo>& info) {
    // Compares pointers, not contents: two separate objects with the same title and time are both
    // kept.
    if (std::find(RepeatDayMessage.begin(), RepeatDayMessage.end(), info) == RepeatDayMessage.end())
        RepeatDayMessage.push_back(info);
}

void NotificationModule::Send(NotificationInfo& info) { Schedule(info.Title, info.Message, info.Time, false); }

void NotificationModule::Schedule(const std::string& title, const std::string& message, NotificationTime& time,
                                  bool isRepeatDay) {
    // ToTimeMillis writes unset clock fields into time, so a reminder without Hour or AddSecond
    // keeps the hour of its first scheduling.
    if (NativeModule* native = Native()) native->LocalNotification(title, message, time.ToTimeMillis(), isRepeatDay);
}

void NotificationModule::Register() {
    for (const auto& info : RepeatDayMessage) Schedule(info->Title, info->Message, info->Time, true);
}

void NotificationModule::Clean() {
    if (NativeModule* native = Native()) native->CleanNotification();
}
