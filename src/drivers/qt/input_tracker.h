// Remembers whether the user's input reached the platform since the driver last asked, and
// whether the driver is showing a model change (widget signals then are not the user's).
#pragma once

#include <string>

class InputTracker {
public:
    // `refusal` is what a Post* call answered: empty when the input was queued.
    void note(const std::string& refusal) {
        if (refusal.empty()) {
            posted_ = true;
        }
    }
    bool takePosted() {
        bool posted = posted_;
        posted_ = false;
        return posted;
    }
    bool posted() const { return posted_; }

private:
    bool posted_ = false;
};
