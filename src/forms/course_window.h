// The window of the game's course, drawn by a module of its own that the program loads when the
// window first opens: the chart library then costs nothing at start-up.
#pragma once

#include "game_record.h"

#include <QString>
#include <QWidget>

#include <string_view>
#include <vector>

class CourseWindow {
public:
    virtual ~CourseWindow() = default;
    // The top-level window, owned by the parent given at its creation.
    virtual QWidget* widget() = 0;
    // Draws the days anew; called whenever a day has been added.
    virtual void showCourse(const std::vector<kuflomat::DayRecord>& days) = 0;
};

// The module's one entry point. The window's texts come from the catalogue the program has already
// chosen, through `translate`, so that the module carries no catalogue of its own.
using TranslateText = QString (*)(std::string_view id);
using CreateCourseWindow = CourseWindow* (*)(QWidget* parent, TranslateText translate);
inline constexpr char kCreateCourseWindow[] = "kuflomat_create_course_window";
inline constexpr char kCourseModuleName[] = "kuflomat-course-chart";

// Loads the module, from beside the program or else from where it is installed, and creates the
// window; nothing, with `error` set to one line, where the module cannot be loaded.
CourseWindow* loadCourseWindow(QWidget* parent, QString& error);
