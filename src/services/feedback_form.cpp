/*
 * Connects the feedback form to Trello. `start` registers for button clicks, a click on the submit
 * button sends the typed text as a card, and `update` polls for the outcome and logs it.
 */
#include "services/feedback_form.h"

#include "engine/core/log.h"
#include "engine/render/texture.h"
#include "services/trello.h"

namespace tambrel {

void FeedbackUI::awake() {
    // A second call must not add the listeners again.
    if (isInitialized) return;
    isInitialized = true;
    ZelmUI::addButtonListeners(SubmitButton);
    ZelmUI::addButtonListeners(CancelButton);
}

void FeedbackUI::describe(Fields& fields) {
    fields("root", root);
    fields("Title", Title);
    fields("Detail", Detail);
    fields("Detail_TextArea_Placeholder", Detail_TextArea_Placeholder);
    fields("Detail_TextArea_Text", Detail_TextArea_Text);
    fields("SubmitButton", SubmitButton);
    fields("SubmitButton_Text", SubmitButton_Text);
    fields("CancelButton", CancelButton);
    fields("CancelButton_Text", CancelButton_Text);
    fields("Disclaimer", Disclaimer);
}

void FeedbackTester::start() {
    ZelmUI::init();
    // The delegate holds a handle instead of a bare pointer, and skips the click once the tester
    // is gone.
    ZelmUI::addButtonClickDelegate([self = Handle(this)](Button* button) {
        if (self) self->buttonClick(button);
    });
    Trello::init();
}

void FeedbackTester::update() {
    if (const auto result = Trello::update()) {
        if (result->success) {
            Log::info("request finished 'successfuly'");
        } else {
            Log::error("request failed with '" + std::to_string(result->httpStatusCode) + "' error code");
        }
    }
    // Set anew in every update, so the button follows the text: it cannot be used while the detail
    // field is empty.
    feedback->SubmitButton->interactable = !feedback->Detail->text.empty();
}

void FeedbackTester::describe(Fields& fields) {
    fields("feedback", feedback);
    fields("screenshotFake", screenshotFake);
}

void FeedbackTester::buttonClick(const Button* button) {
    // The delegate is not tied to one button, so others, such as `CancelButton`, arrive here as
    // well and are ignored.
    if (button != feedback->SubmitButton) return;

    // Stays empty without a `screenshotFake`, and the card is then submitted without a picture.
    std::optional<Bytes> screenshot;
    if (screenshotFake) screenshot = encodePng(screenshotFake->read());
    Trello::submitCard("Feedback", feedback->Detail->text, "", 0, "Test log example", screenshot, nullptr);
}

}  // namespace tambrel
