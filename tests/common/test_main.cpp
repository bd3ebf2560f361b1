// Runs every registered test class of the area. "tst_area Class [qtest args]" runs only Class.
#include "application.h"
#include "test_registry.h"

#include <QApplication>
#include <QTest>
#include <cstring>

std::vector<TestRegistry::Entry> &TestRegistry::entries()
{
    static std::vector<Entry> list;
    return list;
}

int main(int argc, char **argv)
{
    TApplication app(argc, argv); // the game's own application object, error box included
    QApplication::setApplicationName(QStringLiteral("Stakko"));

    const char *only = nullptr;
    std::vector<char *> args(argv, argv + argc);
    if (argc > 1) {
        for (const auto &entry : TestRegistry::entries()) {
            if (std::strcmp(entry.name, argv[1]) == 0) {
                only = argv[1];
                args.erase(args.begin() + 1);
                break;
            }
        }
    }

    int failures = 0;
    for (const auto &entry : TestRegistry::entries()) {
        if (only && std::strcmp(entry.name, only) != 0)
            continue;
        auto test = entry.make();
        failures += QTest::qExec(test.get(), int(args.size()), args.data());
    }
    return failures == 0 ? 0 : 1;
}
