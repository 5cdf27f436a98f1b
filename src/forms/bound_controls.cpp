/*
 * Connects a window's controls to the game in both directions, driven by the tables in layout.
 * bind has to come first: it collects the controls that show a value, then connects the events of
 * those that act. A player's event goes to perform, which runs the game's action, announces its
 * news and calls the window's callback. show goes the other way and writes the game's values into
 * the controls, with signals blocked where a write would otherwise count as the player's own
 * input.
 */
#include "bound_controls.h"

#include "catalogue.h"
#include "clickable_label.h"
#include "screen_reader.h"
#include "spoken_notice.h"

#include "spoken_news.h"

#include "gauge.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>

namespace forms {

void BoundControls::bind(const DesignedControls& controls, const layout::Window& design, kuflomat::Game* boundGame,
                         Done onDone)
{
    game = boundGame;
    done = std::move(onDone);

    for (const layout::Shown& value : layout::shownValues()) {
        if (value.window != design.name)
            continue;
        QWidget* widget = controls.find(value.control);
        ShownControl control{&value, widget, {}, {}};
        // A field starts with the text it already holds, so the first show writes it only if the
        // game's text differs.
        if (value.property == layout::Property::Text) {
            if (auto* edit = qobject_cast<QLineEdit*>(widget))
                control.text = edit->text().toStdString();
            else
                control.caption = GameCaption(static_cast<QLabel*>(widget));
        }
        shown.push_back(std::move(control));
    }

    for (const layout::Binding& binding : layout::bindings()) {
        // Close is not a control's signal, so nothing is connected for it here.
        if (binding.window != design.name || binding.event == layout::Event::Close)
            continue;
        QWidget* widget = controls.find(binding.control);
        if (widget == nullptr)
            continue;  // a menu entry: the window's menu binds it
        // The connections keep this pointer and the address of this object, so the table and the
        // BoundControls must stay in place as long as the controls can send signals.
        const layout::Binding* b = &binding;
        // Each connection's receiver is the control itself: a screen reader reads a control's
        // receivers as the controls it drives, and the window is none of them.
        switch (binding.event) {
        case layout::Event::Click:
            if (auto* label = qobject_cast<ClickableLabel*>(widget))
                QObject::connect(label, &ClickableLabel::clicked, label, [this, b] { perform(*b); });
            else
                QObject::connect(static_cast<QPushButton*>(widget), &QPushButton::clicked, widget,
                                 [this, b] { perform(*b); });
            break;
        case layout::Event::Change: {
            // The field's own text is remembered first, so that showing the game's copy of it
            // does not write it back and move the cursor.
            std::string* held = nullptr;
            // This points into an entry of shown, which is why the loop above has to finish first
            // and why no entry may be moved afterwards. It stays nullptr for a field whose text
            // the game does not show.
            for (ShownControl& control : shown)
                if (control.widget == widget)
                    held = &control.text;
            QObject::connect(static_cast<QLineEdit*>(widget), &QLineEdit::textChanged, widget,
                             [this, b, held](const QString& text) {
                                 std::string typed = text.toStdString();
                                 if (held) {
                                     *held = std::move(typed);
                                     // With "5" typed, the remembered text is "5" before the
                                     // action runs. If the game then also gives "5", show leaves
                                     // the field alone; if it gives another text, show writes that
                                     // one.
                                     perform(*b, {.text = held});
                                 } else {
                                     // The action gets a pointer to a local string here, valid
                                     // only during the call.
                                     perform(*b, {.text = &typed});
                                 }
                             });
            break;
        }
        case layout::Event::Check:
            QObject::connect(static_cast<QCheckBox*>(widget), &QCheckBox::toggled, widget,
                             [this, b](bool checked) { perform(*b, {.value = checked ? 1 : 0}); });
            break;
        case layout::Event::Slide:
            QObject::connect(static_cast<QSlider*>(widget), &QSlider::valueChanged, widget,
                             [this, b](int position) { perform(*b, {.value = position}); });
            break;
        case layout::Event::Close:
            break;
        }
    }
}

void BoundControls::perform(const layout::Binding& binding, const layout::Input& input) const
{
    if (binding.run != nullptr && game != nullptr) {
        // Counted before the action runs, since afterwards the boxes it showed could not be told
        // from earlier ones.
        const std::size_t boxesBefore = game->messages.shownCount();
        binding.run(*game, binding.argument, input);
        announce(QString::fromStdString(layout::purchaseNews(*game, binding, boxesBefore, i18n::translatedUtf8)));
    }
    // Called after the action, so a dialog opened from here meets the game already changed. It is
    // called even for a binding without an action or a window without a game.
    if (done)
        done(binding);
}

void BoundControls::show(const kuflomat::Game& state)
{
    for (ShownControl& control : shown) {
        const layout::Shown& value = *control.value;
        switch (value.property) {
        case layout::Property::Text: {
            const std::string& text = value.text(state, value.argument);
            auto* edit = qobject_cast<QLineEdit*>(control.widget);
            if (edit == nullptr) {
                control.caption.show(text);
            } else if (text != control.text) {
                // Only a text the game changed is written back: rewriting the field the player is
                // typing in would move the cursor.
                control.text = text;
                // Without this, setText would emit textChanged and run the field's action as if
                // the player had typed the text.
                const QSignalBlocker quiet(edit);
                edit->setText(QString::fromStdString(text));
            }
            break;
        }
        case layout::Property::Progress:
            static_cast<toolkit::Gauge*>(control.widget)->setProgress(value.number(state, value.argument));
            break;
        case layout::Property::Position: {
            auto* slider = static_cast<QSlider*>(control.widget);
            // A blocked slider does not report the new value as a move by the player; its spoken
            // description is renewed explicitly below.
            const QSignalBlocker quiet(slider);
            slider->setValue(value.number(state, value.argument));
            describePosition(slider);
            break;
        }
        case layout::Property::Checked: {
            auto* box = static_cast<QCheckBox*>(control.widget);
            // Otherwise a box the game unchecks would send toggled, and its action would run with
            // the value 0.
            const QSignalBlocker quiet(box);
            box->setChecked(value.flag(state, value.argument));
            break;
        }
        case layout::Property::Enabled:
            control.widget->setEnabled(value.flag(state, value.argument));
            break;
        case layout::Property::Visible:
            control.widget->setVisible(value.flag(state, value.argument));
            break;
        }
    }
}

}  // namespace forms
