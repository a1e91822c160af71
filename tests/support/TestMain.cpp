#include <QCoreApplication>

#include <gtest/gtest.h>

// Test programs run inside a Qt application object (plugins, codecs, event loop for processes).
int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
