/*
 * Loads the shop pictures into their labels, then lets the base class bind the dialog's controls.
 */
#include "Lokal.h"

#include "designed_controls.h"

#include "window_designs.h"

#include "jpeg.h"

#include <QLabel>
#include <QPixmap>

TLokalForm::TLokalForm(QWidget* mainWindow, kuflomat::Game& game)
    : forms::DesignedDialog(mainWindow, layout::kLokalForm, &game)
{
}

void TLokalForm::bindControls(const forms::DesignedControls& controls)
{
    for (const layout::Control& control : layout::kLokalForm.controls) {
        if (control.kind != layout::Kind::Picture)
            continue;
        QLabel* picture = controls.get<QLabel>(control.name);
        // The label's object name picks the resource, so a picture control in the design needs a
        // JPEG of the same name.
        const QImage image =
            toolkit::loadJpegResource(QStringLiteral(":/res/%1.jpg").arg(picture->objectName()), devicePixelRatioF());
        // A picture that fails to load leaves its label as built.
        if (!image.isNull()) {
            picture->setPixmap(QPixmap::fromImage(image));
            picture->resize(image.deviceIndependentSize().toSize());  // sized to its picture
        }
    }
    forms::DesignedDialog::bindControls(controls);
}
