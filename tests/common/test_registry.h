// SPDX-License-Identifier: GPL-3.0-or-later
// Lets each test file register its Qt Test classes with the area's single executable.
#pragma once

#include <QObject>
#include <functional>
#include <memory>
#include <vector>

namespace TestRegistry {
struct Entry
{
    const char *name;
    std::function<std::unique_ptr<QObject>()> make;
};
std::vector<Entry> &entries();

struct Registrar
{
    Registrar(const char *name, std::function<std::unique_ptr<QObject>()> make)
    {
        entries().push_back({name, std::move(make)});
    }
};
} // namespace TestRegistry

// Put STAKKO_TEST(ClassName) after the class in its .cpp (followed by #include "file.moc").
#define STAKKO_TEST(Class)                                                                         \
    static const TestRegistry::Registrar registrar_##Class(                                        \
        #Class, [] { return std::unique_ptr<QObject>(new Class); });
