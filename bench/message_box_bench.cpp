// What one game message costs: a box of the toolkit shown and closed at once, against a plain
// Qt box without an icon. Runs on the offscreen platform unless told otherwise.
#include "message_box.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTimer>

#include <benchmark/benchmark.h>

namespace {

void closeTheBoxOnceShown()
{
    QTimer::singleShot(0, [] {
        for (QWidget* window : QApplication::topLevelWidgets())
            if (auto* box = qobject_cast<QMessageBox*>(window); box && box->isVisible())
                box->button(QMessageBox::Ok)->click();
    });
}

void ToolkitBox(benchmark::State& state)
{
    for (auto _ : state) {
        closeTheBoxOnceShown();
        toolkit::showMessageBox("Twój kumpel oddał ci stary dług - 500 zł", "Kuflomat", toolkit::BoxIcon::Information);
    }
}
BENCHMARK(ToolkitBox)->Unit(benchmark::kMillisecond);

// The same box without the icon, whose lookup in the icon theme is most of the cost.
void PlainBoxWithoutIcon(benchmark::State& state)
{
    for (auto _ : state) {
        QMessageBox box(QMessageBox::NoIcon, "Kuflomat", "Twój kumpel oddał ci stary dług - 500 zł", QMessageBox::Ok);
        box.setWindowModality(Qt::NonModal);
        closeTheBoxOnceShown();
        box.exec();
    }
}
BENCHMARK(PlainBoxWithoutIcon)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
