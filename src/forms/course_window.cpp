#include "course_window.h"

#include "catalogue.h"

#include <QCoreApplication>
#include <QLibrary>

CourseWindow* loadCourseWindow(QWidget* parent, QString& error)
{
    // Only these two folders: the module runs as the program's own code.
    const QString program = QCoreApplication::applicationDirPath();
    const QString folders[] = {program, program + QStringLiteral("/" KUFLOMAT_MODULE_FROM_PROGRAM)};
    QString why;
    for (const QString& folder : folders) {
        QLibrary module(folder + QLatin1Char('/') + QLatin1String(kCourseModuleName));
        // The window's code stays loaded as long as the program runs.
        const auto create = reinterpret_cast<CreateCourseWindow>(module.resolve(kCreateCourseWindow));
        if (create != nullptr)
            return create(parent, &i18n::translated);
        why = module.errorString();
    }
    error = i18n::translated("Wykres nie jest dostępny: nie można wczytać modułu %1 (%2).")
                .arg(QLatin1String(kCourseModuleName), why);
    return nullptr;
}
