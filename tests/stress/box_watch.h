// What the stress tests watch while boxes pile up: every message box as it is shown, and the
// process's resident memory.
#pragma once

#include <QApplication>
#include <QEvent>
#include <QMessageBox>
#include <QObject>
#include <QPointer>

#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

namespace stress {

// Remembers every message box as it is shown, the newest last.
class ShownBoxes : public QObject {
public:
    ShownBoxes() { qApp->installEventFilter(this); }
    ~ShownBoxes() override { qApp->removeEventFilter(this); }

    bool eventFilter(QObject* object, QEvent* event) override
    {
        if (event->type() == QEvent::Show)
            if (auto* box = qobject_cast<QMessageBox*>(object))
                boxes.push_back(box);
        return false;
    }

    // The newest box still shown, or none.
    QMessageBox* newest()
    {
        while (!boxes.empty() && !(boxes.back() && boxes.back()->isVisible()))
            boxes.pop_back();
        return boxes.empty() ? nullptr : boxes.back().data();
    }

    int open() const
    {
        int n = 0;
        for (const auto& box : boxes)
            n += box && box->isVisible();
        return n;
    }

    std::vector<QPointer<QMessageBox>> boxes;
};

// The resident memory of this process in kB, as the kernel counts it.
inline long residentKb()
{
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmRSS:", 0) == 0)
            return std::atol(line.c_str() + 6);
    return -1;
}

}  // namespace stress
