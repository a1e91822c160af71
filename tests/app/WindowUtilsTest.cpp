#include "app/WindowUtils.h"
#include "app/SicomApplication.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QHeaderView>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTableView>
#include <QVBoxLayout>

#include <gtest/gtest.h>

using namespace WindowUtils;

// Desabilita disables and greys every data-entry control except a memo tagged 99 and leaves
// buttons alone; Abilita gives the controls back with their own colour.
TEST(WindowUtilsTest, DesabilitaAndAbilita)
{
    QWidget form;
    auto *layout = new QVBoxLayout(&form);
    auto *edit = new QLineEdit(&form);
    auto *combo = new QComboBox(&form);
    combo->setEditable(true);
    auto *date = new QDateEdit(&form);
    auto *check = new QCheckBox(&form);
    auto *memo = new QPlainTextEdit(&form);
    auto *kept = new QPlainTextEdit(&form);
    kept->setProperty(kTagProperty, 99);
    auto *button = new QPushButton(QStringLiteral("Gravar"), &form);
    for (QWidget *w :
         {static_cast<QWidget *>(edit), static_cast<QWidget *>(combo), static_cast<QWidget *>(date),
          static_cast<QWidget *>(check), static_cast<QWidget *>(memo), static_cast<QWidget *>(kept),
          static_cast<QWidget *>(button)})
        layout->addWidget(w);
    const QColor editBase = edit->palette().color(QPalette::Active, QPalette::Base);

    Desabilita(&form);
    for (QWidget *w :
         {static_cast<QWidget *>(edit), static_cast<QWidget *>(combo), static_cast<QWidget *>(date),
          static_cast<QWidget *>(check), static_cast<QWidget *>(memo)})
        EXPECT_FALSE(w->isEnabled()) << w->metaObject()->className();
    EXPECT_TRUE(kept->isEnabled());
    EXPECT_TRUE(button->isEnabled());
    EXPECT_EQ(edit->palette().color(QPalette::Active, QPalette::Base), QColor(232, 232, 232));
    EXPECT_EQ(memo->palette().color(QPalette::Disabled, QPalette::Base), QColor(232, 232, 232));
    EXPECT_NE(kept->palette().color(QPalette::Active, QPalette::Base), QColor(232, 232, 232));

    Desabilita(&form); // twice keeps the original colour to give back
    Abilita(&form);
    EXPECT_TRUE(edit->isEnabled());
    EXPECT_TRUE(combo->isEnabled());
    EXPECT_TRUE(memo->isEnabled());
    EXPECT_EQ(edit->palette().color(QPalette::Active, QPalette::Base), editBase);
}

// A title click sorts ascending, a second click on the same column descending, a third
// ascending again; another column starts ascending; the grid returns to its first row.
TEST(WindowUtilsTest, OrdenaGrid)
{
    QStandardItemModel model(0, 2);
    for (const auto &[code, name] : {std::pair{3, "C"}, {1, "B"}, {2, "A"}}) {
        auto *codeItem = new QStandardItem;
        codeItem->setData(code, Qt::DisplayRole);
        model.appendRow({codeItem, new QStandardItem(QLatin1String(name))});
    }
    QTableView grid;
    grid.setModel(&model);
    installGridSorting(&grid);
    auto column = [&model](int c) {
        QStringList values;
        for (int r = 0; r < model.rowCount(); ++r)
            values << model.index(r, c).data().toString();
        return values.join(QLatin1Char(','));
    };
    grid.setCurrentIndex(model.index(2, 0));

    ORDENA_GRID(&grid, 0);
    EXPECT_EQ(column(0), QStringLiteral("1,2,3"));
    EXPECT_EQ(grid.currentIndex().row(), 0);
    ORDENA_GRID(&grid, 0);
    EXPECT_EQ(column(0), QStringLiteral("3,2,1"));
    ORDENA_GRID(&grid, 0);
    EXPECT_EQ(column(0), QStringLiteral("1,2,3"));
    ORDENA_GRID(&grid, 0);
    ORDENA_GRID(&grid, 1);
    EXPECT_EQ(column(1), QStringLiteral("A,B,C"));

    // A click on a column title does the same.
    emit grid.horizontalHeader()->sectionClicked(1);
    EXPECT_EQ(column(1), QStringLiteral("C,B,A"));
}

// ShowMessageEspecial's box: title by type unless given, button captions replaced in button
// order, the given default button.
TEST(WindowUtilsTest, MessageEspecial)
{
    const struct
    {
        MessageType type;
        const char *title;
        const char *expected;
    } titles[] = {
        {MessageType::Warning, "", "Atenção"},
        {MessageType::Error, "", "Erro"},
        {MessageType::Information, "", "Informação"},
        {MessageType::Confirmation, "", "Confirmação"},
        {MessageType::Custom, "", "TCE/MS - SICOM"},
        {MessageType::Warning, "Definir Assinaturas?", "Definir Assinaturas?"},
    };
    for (const auto &t : titles) {
        const auto box = buildMessageEspecial(nullptr, QStringLiteral("x"), t.type, QMessageBox::Ok,
                                              QString::fromUtf8(t.title));
        EXPECT_EQ(box->windowTitle(), QString::fromUtf8(t.expected));
    }
    const auto box = buildMessageEspecial(
        nullptr, QStringLiteral("Linha 1\rLinha 2"), MessageType::Confirmation,
        QMessageBox::Yes | QMessageBox::No, {},
        {QStringLiteral("&Vou efetuar!"), QStringLiteral("&Não")}, {}, QMessageBox::No);
    EXPECT_EQ(box->text(), QStringLiteral("Linha 1\nLinha 2"));
    EXPECT_EQ(box->button(QMessageBox::Yes)->text(), QStringLiteral("&Vou efetuar!"));
    EXPECT_EQ(box->button(QMessageBox::No)->text(), QStringLiteral("&Não"));
    EXPECT_EQ(box->defaultButton(), box->button(QMessageBox::No));
}

// The program's icon is built into the program: every size the desktop asks for.
TEST(WindowUtilsTest, ProgramIconIsAResource)
{
    const QIcon icon = SicomApplication::programIcon();
    ASSERT_FALSE(icon.isNull());
    for (int size : {16, 32, 48, 256})
        EXPECT_TRUE(icon.availableSizes().contains(QSize(size, size))) << size;
    EXPECT_EQ(icon.pixmap(256, 256).size(), QSize(256, 256));
}
