/*
 * Lists the entities read by OrganChangeRegister in a code-and-name grid and returns the entity of
 * the current row. Each code cell keeps its index into m_entities under Qt::UserRole. selected
 * takes the current row's key from RegisterWidgets::currentKey and checks it against the list size
 * before using it.
 */
#include "app/registers/LocEmpresaDialog.h"

#include "app/AppContext.h"
#include "app/registers/RegisterWidgets.h"
#include "registers/RegisterMessages.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTableView>
#include <QVBoxLayout>

LocEmpresaDialog::LocEmpresaDialog(AppContext &context, QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("TFrmLocEmpresa"));
    setWindowTitle(RegisterMessages::kLocEmpresaCaption);
    resize(520, 400);
    // When reading fails, guard handles it and the list stays empty, so the dialog opens with no
    // rows and selected gives no value.
    context.errors().guard([&] {
        m_entities = OrganChangeRegister::entities(context.database());
        return true;
    });
    m_model = new QStandardItemModel(0, 2, this);
    m_model->setHorizontalHeaderLabels({QStringLiteral("Entidade"), QStringLiteral("Nome")});
    for (int i = 0; i < m_entities.size(); ++i) {
        auto *code = new QStandardItem;
        // The code is stored as DisplayRole data, not converted to text, so it keeps its numeric
        // value.
        code->setData(m_entities.at(i).empresa, Qt::DisplayRole);
        code->setData(i, Qt::UserRole);
        m_model->appendRow({code, new QStandardItem(m_entities.at(i).nome)});
    }
    m_grid = RegisterWidgets::makeGrid(m_model, this, {{1, 1}});
    // Starting on the first row lets Confirmar return an entity without a click.
    if (m_model->rowCount() > 0)
        m_grid->setCurrentIndex(m_model->index(0, 0));
    connect(m_grid, &QTableView::doubleClicked, this, &QDialog::accept);

    auto *confirmar = new QPushButton(QStringLiteral("&Confirmar"), this);
    auto *cancelar = new QPushButton(QStringLiteral("Cancela&r"), this);
    connect(confirmar, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancelar, &QPushButton::clicked, this, &QDialog::reject);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(confirmar);
    buttons->addWidget(cancelar);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(RegisterMessages::kLocEmpresaTitle, this));
    layout->addWidget(m_grid, 1);
    layout->addLayout(buttons);
}

std::optional<OrganChangeRegister::EntityInfo> LocEmpresaDialog::selected() const
{
    const int index = RegisterWidgets::currentKey(m_grid);
    // A negative key or one past the end of the list, for example when the list is empty, gives no
    // value.
    if (index < 0 || index >= m_entities.size())
        return std::nullopt;
    return m_entities.at(index);
}
