#pragma once

#include "engine/ui/canvas.h"
#include "engine/ui/input_field.h"
#include "zelm/zelm_ui.h"

namespace tambrel {

/// The controls of the stand-alone feedback form.
class FeedbackUI : public Behaviour {
public:
    Canvas* root = nullptr;
    Label* Title = nullptr;
    InputField* Detail = nullptr;
    Label* Detail_TextArea_Placeholder = nullptr;
    Label* Detail_TextArea_Text = nullptr;
    Button* SubmitButton = nullptr;
    Label* SubmitButton_Text = nullptr;
    Button* CancelButton = nullptr;
    Label* CancelButton_Text = nullptr;
    Label* Disclaimer = nullptr;
    bool isInitialized = false;

    void awake() override;
    void describe(Fields& fields) override;
};

/// For development: sends what is typed into the stand-alone form, and logs how that went.
class FeedbackTester : public Behaviour {
public:
    FeedbackUI* feedback = nullptr;
    std::shared_ptr<Texture> screenshotFake;

    void start() override;
    void update() override;
    void describe(Fields& fields) override;

private:
    void buttonClick(const Button* button);
};

}  // namespace tambrel
