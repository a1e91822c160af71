#include "app/registers/AltOrgUnidDialog.h"

#include "app/AppContext.h"
#include "app/WindowUtils.h"
#include "app/registers/FieldNavigation.h"
#include "app/registers/LocEmpresaDialog.h"
#include "app/registers/RegisterWidgets.h"
#include "common/SicomError.h"
#include "data/Interaction.h"
#include "registers/RegisterMessages.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QStandardItemModel>
#include <QTableView>
#include <QVBoxLayout>

namespace {

using Field = OrganChangeRegister::Field;
using Kind = Interaction::MessageKind;

QString numberText(const std::optional<qint64> &number)
{
    return number ? QString::number(*number) : QString();
}

QString dateText(const QDate &date)
{
    return date.isValid() ? date.toString(QStringLiteral("dd/MM/yyyy")) : QString();
}

} // namespace

AltOrgUnidDialog::AltOrgUnidDialog(AppContext &context, QWidget *parent)
    : QDialog(parent), m_context(context)
{
    setObjectName(QStringLiteral("TFrmAltOrgUnid"));
    setWindowTitle(RegisterMessages::kAltOrgUnidCaption);
    resize(860, 560);
    m_search = [this]() -> std::optional<OrganChangeRegister::EntityInfo> {
        LocEmpresaDialog search(m_context, this);
        if (search.exec() != QDialog::Accepted)
            return std::nullopt;
        return search.selected();
    };

    m_model = new QStandardItemModel(0, 8, this);
    m_model->setHorizontalHeaderLabels(
        {QStringLiteral("Entidade"), QStringLiteral("Orgão Origem"),
         QStringLiteral("Unidade Origem"), QStringLiteral("Orgão Destino"),
         QStringLiteral("Unidade Destino"), QStringLiteral("Data Inicio"),
         QStringLiteral("Data Fim"), QStringLiteral("Justificativa")});
    m_grid = RegisterWidgets::makeGrid(m_model, this);
    connect(m_grid, &QTableView::doubleClicked, this, [this] {
        if (m_mode == Mode::Browse)
            alterar();
    });
    connect(m_grid->selectionModel(), &QItemSelectionModel::currentRowChanged, this, [this] {
        if (m_mode == Mode::Browse)
            showCurrent();
    });

    m_fields = new QWidget(this);
    auto *form = new QFormLayout(m_fields);
    const auto digits = [this] {
        auto *edit = new QLineEdit(m_fields);
        edit->setValidator(
            new QRegularExpressionValidator(QRegularExpression(QStringLiteral("\\d{0,9}")), edit));
        return edit;
    };
    const auto dateEdit = [this] {
        auto *edit = new QLineEdit(m_fields);
        edit->setInputMask(QStringLiteral("99/99/9999;_"));
        return edit;
    };
    m_empresa = digits();
    m_locEmpresa = new QPushButton(QStringLiteral("..."), m_fields);
    m_locEmpresa->setObjectName(QStringLiteral("LocEmpresa"));
    m_locEmpresa->setAutoDefault(false);
    m_nome = new QLabel(m_fields);
    auto *entityRow = new QHBoxLayout;
    entityRow->addWidget(m_empresa);
    entityRow->addWidget(m_locEmpresa);
    entityRow->addWidget(m_nome, 1);
    m_orgaoOri = digits();
    m_unidOri = digits();
    m_orgaoDest = digits();
    m_unidDest = digits();
    m_dataInicio = dateEdit();
    m_dataFim = dateEdit();
    m_justificativa = new QLineEdit(m_fields);
    m_justificativa->setMaxLength(255);
    RegisterWidgets::makeUpperCase(m_justificativa);
    form->addRow(QStringLiteral("Entidade"), entityRow);
    form->addRow(QStringLiteral("Orgão Origem"), m_orgaoOri);
    form->addRow(QStringLiteral("Unidade Origem"), m_unidOri);
    form->addRow(QStringLiteral("Orgão Destino"), m_orgaoDest);
    form->addRow(QStringLiteral("Unidade Destino"), m_unidDest);
    form->addRow(QStringLiteral("Data Inicio"), m_dataInicio);
    form->addRow(QStringLiteral("Data Fim"), m_dataFim);
    form->addRow(QStringLiteral("Justificativa"), m_justificativa);
    new FieldNavigation({m_empresa, m_orgaoOri, m_unidOri, m_orgaoDest, m_unidDest, m_dataInicio,
                         m_dataFim, m_justificativa},
                        this);
    connect(m_empresa, &QLineEdit::editingFinished, this, &AltOrgUnidDialog::entityLeft);
    connect(m_locEmpresa, &QPushButton::clicked, this, [this] {
        if (const auto chosen = m_search()) {
            m_empresa->setText(QString::number(chosen->empresa));
            entityLeft();
        }
    });

    auto *buttons = new QHBoxLayout;
    m_incluir = RegisterWidgets::addButton(buttons, QStringLiteral("&Incluir"), this,
                                           [this] { incluir(); });
    m_alterar = RegisterWidgets::addButton(buttons, QStringLiteral("&Alterar"), this,
                                           [this] { alterar(); });
    m_excluir = RegisterWidgets::addButton(buttons, QStringLiteral("&Excluir"), this,
                                           [this] { excluir(); });
    m_confirmar = RegisterWidgets::addButton(buttons, QStringLiteral("&Confirmar"), this,
                                             [this] { confirmar(); });
    m_fechar =
        RegisterWidgets::addButton(buttons, QStringLiteral("&Fechar"), this, [this] { fechar(); });

    auto *title = new QLabel(RegisterMessages::kAltOrgUnidTitle, this);
    QFont font = title->font();
    font.setBold(true);
    title->setFont(font);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(title);
    layout->addWidget(m_grid, 1);
    layout->addWidget(m_fields);
    layout->addLayout(buttons);

    reload(0);
    setMode(Mode::Browse);
}

QLineEdit *AltOrgUnidDialog::field(Field field) const
{
    switch (field) {
    case Field::Empresa:
        return m_empresa;
    case Field::OrgaoOri:
        return m_orgaoOri;
    case Field::UnidOri:
        return m_unidOri;
    case Field::OrgaoDest:
        return m_orgaoDest;
    case Field::UnidDest:
        return m_unidDest;
    case Field::DataInicio:
        return m_dataInicio;
    case Field::DataFim:
        return m_dataFim;
    case Field::None:
        break;
    }
    return nullptr;
}

void AltOrgUnidDialog::reload(qint64 keepId)
{
    m_context.errors().guard([this] {
        m_changes = OrganChangeRegister::load(m_context.database());
        return true;
    });
    const QSignalBlocker blocker(m_grid->selectionModel());
    m_model->removeRows(0, m_model->rowCount());
    int current = 0;
    for (int i = 0; i < m_changes.size(); ++i) {
        const OrganChange &c = m_changes.at(i);
        QList<QStandardItem *> row{
            RegisterWidgets::cell(c.empresa),      RegisterWidgets::codeCell(c.orgaoOri),
            RegisterWidgets::codeCell(c.unidOri),  RegisterWidgets::codeCell(c.orgaoDest),
            RegisterWidgets::codeCell(c.unidDest), RegisterWidgets::cell(c.dataInicio),
            RegisterWidgets::cell(c.dataFim),      RegisterWidgets::cell(c.justificativa)};
        row.first()->setData(i, Qt::UserRole);
        m_model->appendRow(row);
        if (c.id == keepId)
            current = i;
    }
    if (m_model->rowCount() > 0)
        m_grid->setCurrentIndex(m_model->index(current, 0));
    showCurrent();
}

int AltOrgUnidDialog::currentChange() const
{
    return RegisterWidgets::currentKey(m_grid);
}

void AltOrgUnidDialog::showCurrent()
{
    const int index = currentChange();
    if (index < 0 || index >= m_changes.size()) {
        for (QLineEdit *edit : {m_empresa, m_orgaoOri, m_unidOri, m_orgaoDest, m_unidDest,
                                m_dataInicio, m_dataFim, m_justificativa})
            edit->clear();
        m_nome->clear();
        return;
    }
    const OrganChange &c = m_changes.at(index);
    m_empresa->setText(QString::number(c.empresa));
    m_orgaoOri->setText(numberText(c.orgaoOri));
    m_unidOri->setText(numberText(c.unidOri));
    m_orgaoDest->setText(numberText(c.orgaoDest));
    m_unidDest->setText(numberText(c.unidDest));
    m_dataInicio->setText(dateText(c.dataInicio));
    m_dataFim->setText(dateText(c.dataFim));
    m_justificativa->setText(c.justificativa);
    m_nome->clear();
    m_context.errors().guard([&] {
        if (const auto entity = OrganChangeRegister::findEntity(m_context.database(), c.empresa))
            m_nome->setText(entity->nome);
        return true;
    });
}

void AltOrgUnidDialog::setMode(Mode mode)
{
    m_mode = mode;
    const bool browse = mode == Mode::Browse;
    if (browse)
        WindowUtils::Desabilita(m_fields);
    else
        WindowUtils::Abilita(m_fields);
    m_locEmpresa->setEnabled(!browse);
    m_grid->setEnabled(browse);
    m_incluir->setEnabled(browse);
    m_alterar->setEnabled(browse);
    m_excluir->setEnabled(browse);
    m_confirmar->setEnabled(!browse);
    m_fechar->setText(browse ? QStringLiteral("&Fechar") : QStringLiteral("Cancela&r"));
}

OrganChangeInput AltOrgUnidDialog::input() const
{
    return {m_empresa->text(),  m_orgaoOri->text(),   m_unidOri->text(), m_orgaoDest->text(),
            m_unidDest->text(), m_dataInicio->text(), m_dataFim->text(), m_justificativa->text()};
}

void AltOrgUnidDialog::entityLeft()
{
    if (m_mode == Mode::Browse || m_empresa->text().trimmed().isEmpty())
        return;
    std::optional<OrganChangeRegister::EntityInfo> entity;
    if (!m_context.errors().guard([&] {
            entity = OrganChangeRegister::findEntity(m_context.database(),
                                                     m_empresa->text().trimmed().toLongLong());
            return true;
        }))
        return;
    if (!entity) {
        entity = m_search();
        if (!entity) {
            m_nome->clear();
            return;
        }
        m_empresa->setText(QString::number(entity->empresa));
        // The search lists code and name: read the organ and unit of the chosen entity.
        m_context.errors().guard([&] {
            if (const auto full =
                    OrganChangeRegister::findEntity(m_context.database(), entity->empresa))
                entity = full;
            return true;
        });
    }
    m_nome->setText(entity->nome);
    if (m_mode == Mode::Inserting) {
        m_orgaoOri->setText(entity->codAudesp ? QString::number(*entity->codAudesp) : QString());
        m_unidOri->setText(entity->codUnid ? QString::number(*entity->codUnid) : QString());
    }
}

void AltOrgUnidDialog::incluir()
{
    setMode(Mode::Inserting);
    m_editingId = 0;
    for (QLineEdit *edit : {m_empresa, m_orgaoOri, m_unidOri, m_orgaoDest, m_unidDest, m_dataInicio,
                            m_dataFim, m_justificativa})
        edit->clear();
    m_nome->clear();
    m_empresa->setFocus();
}

void AltOrgUnidDialog::alterar()
{
    const int index = currentChange();
    if (index < 0 || index >= m_changes.size()) {
        m_context.interaction().showMessage(RegisterMessages::kNaoHaParaAlterar,
                                            RegisterMessages::kAtencao, Kind::Warning);
        return;
    }
    showCurrent();
    m_editingId = m_changes.at(index).id;
    setMode(Mode::Changing);
    m_empresa->setFocus();
}

void AltOrgUnidDialog::confirmar()
{
    if (m_mode == Mode::Browse)
        return;
    const OrganChangeInput typed = input();
    const OrganChangeRegister::Check result = OrganChangeRegister::check(typed);
    if (!result.ok()) {
        m_context.interaction().showMessage(result.message, RegisterMessages::kAtencao,
                                            Kind::Warning);
        if (QLineEdit *edit = field(result.field))
            edit->setFocus();
        return;
    }
    qint64 id = m_editingId;
    try {
        const OrganChange change = OrganChangeRegister::fromInput(typed, m_editingId);
        if (m_mode == Mode::Inserting)
            id = OrganChangeRegister::insert(m_context.database(), change);
        else
            OrganChangeRegister::update(m_context.database(), change);
    } catch (const SicomError &error) {
        RegisterWidgets::showSaveError(m_context, RegisterMessages::kErroGravar, error);
        return; // the row stays in the fields to be corrected and confirmed again
    }
    setMode(Mode::Browse);
    reload(id);
}

void AltOrgUnidDialog::excluir()
{
    const int index = currentChange();
    if (index < 0 || index >= m_changes.size()) {
        m_context.interaction().showMessage(RegisterMessages::kNaoHaParaExcluir,
                                            RegisterMessages::kAtencao, Kind::Warning);
        return;
    }
    Interaction::Question question;
    question.text = RegisterMessages::kDesejaExcluir;
    question.title = RegisterMessages::kAtencao;
    if (!m_context.interaction().ask(question))
        return;
    try {
        OrganChangeRegister::remove(m_context.database(), m_changes.at(index).id);
    } catch (const SicomError &error) {
        RegisterWidgets::showSaveError(m_context, RegisterMessages::kErroExcluir, error);
    }
    reload(0);
}

void AltOrgUnidDialog::fechar()
{
    if (m_mode != Mode::Browse) {
        setMode(Mode::Browse);
        showCurrent();
        return;
    }
    reject();
}
