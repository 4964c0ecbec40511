/*
 * Turns lifecycle calls into text entries in a vector that the test owns, so the order of calls
 * across several objects can be checked with one comparison.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"

// A behaviour that appends "<label>.<Hook>" to a shared log on every lifecycle hook.
class Recorder : public engine::Behaviour {
public:
    // The log is borrowed, not owned, and must outlive the recorder: OnDisable and OnDestroy still
    // write to it during teardown.
    Recorder(std::vector<std::string>* log, std::string label) : log_(log), label_(std::move(label)) {}

    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void Update() override { Note("Update"); }
    void LateUpdate() override { Note("LateUpdate"); }
    void FixedUpdate() override { Note("FixedUpdate"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }
    void OnApplicationPause(bool paused) override { Note(paused ? "Pause" : "Resume"); }
    void OnApplicationQuit() override { Note("Quit"); }

private:
    void Note(const char* hook) { log_->push_back(label_ + "." + hook); }
    std::vector<std::string>* log_;
    std::string label_;
};
