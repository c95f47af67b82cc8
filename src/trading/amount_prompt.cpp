#include "trading/amount_prompt.h"

#include <QValidator>

#include "trading/prompt_reading.h"

namespace gusherton {

namespace {

// Refuses what the player types or pastes when it would make the text longer than the limit; a text
// the program wrote longer than that may still be shortened. setText is never validated.
class TypedLimit final : public QValidator {
public:
    explicit TypedLimit(QLineEdit* box) : QValidator(box), box_(box) {}
    State validate(QString& input, int&) const override {
        return input.size() > kPromptTypedLimit && input.size() > box_->text().size() ? Invalid : Acceptable;
    }

private:
    QLineEdit* box_;
};

}  // namespace

AmountPrompt::AmountPrompt(const QString& name, QWidget* parent) : QLineEdit(QStringLiteral("0"), parent) {
    setObjectName(name);
    setValidator(new TypedLimit(this));
    connect(this, &QLineEdit::textChanged, this, [this] { Changed(); });
}

void AmountPrompt::Write(const std::string& text) { setText(QString::fromStdString(text)); }

void AmountPrompt::RunChange() { Changed(); }

double AmountPrompt::OkAmount() const { return gusherton::OkAmount(text().toStdString()); }

void AmountPrompt::Changed() {
    const PromptReading reading = ReadPrompt(text().toStdString());
    if (preview_) preview_(reading.Amount);
    const QString shown = QString::fromStdString(reading.Shown);
    // Writing the same text again changes nothing and raises no further change.
    if (text() != shown) setText(shown);
    setCursorPosition(static_cast<int>(text().size()));
}

}  // namespace gusherton
