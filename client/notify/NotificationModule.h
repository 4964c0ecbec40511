#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "client/BaseModule.h"
#include "client/notify/NotificationTime.h"

class NativeModule;

// One reminder: what the host shows, and when.
class NotificationInfo {
public:
    std::string Title;
    std::string Message;
    NotificationTime Time;
};

// The local notifications: the daily reminders are handed to the host when the game goes to
// the background, and the host is asked to clear its notifications at start and on return.
class NotificationModule final : public BaseModule {
public:
    // Clears the host's notifications, then lets the next module start.
    void Init(std::function<void()> cb) override;
    void Ready() override {}
    void Destroy() override {}

    // Appends a daily reminder unless that same reminder is listed already.
    void AddRepeat(const std::shared_ptr<NotificationInfo>& info);
    // Schedules one notification now, without daily repeat.
    void Send(NotificationInfo& info);
    void Schedule(const std::string& title, const std::string& message, NotificationTime& time, bool isRepeatDay);
    // On pause: every listed reminder, in order, repeating daily.
    void Register();
    // Asks the host to clear its notifications.
    void Clean();

    std::vector<std::shared_ptr<NotificationInfo>> RepeatDayMessage;

private:
    [[nodiscard]] static NativeModule* Native();
};
