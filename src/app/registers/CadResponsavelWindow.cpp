/*
 * Edits the register of responsible persons of the entities. The constructor builds a search bar
 * (text, search field, record count, walk buttons) above the list, and a grid of label/field pairs
 * shaped by the register's column definitions. It binds the fields in layout order, then seeds
 * responsibles from the entities and reloads. loadRows queries with the current search field and
 * text. store turns the typed texts into a Responsible, rejects bad dates, runs the register's
 * check and saves. Typing in the search text reloads the list unless a row is being edited.
 */
#include "app/registers/CadResponsavelWindow.h"

#include "app/AppContext.h"
#include "app/registers/LocEmpresaDialog.h"
#include "app/registers/RegisterWidgets.h"
#include "common/Funcoes.h"
#include "common/SicomError.h"
#include "registers/RegisterMessages.h"
#include "registers/ResponsibleMessages.h"
#include "registers/ResponsibleRegister.h"

#include <QComboBox>
#include <QDataWidgetMapper>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QStandardItemModel>
#include <QTableView>

namespace {

using Kind = Interaction::MessageKind;
using ResponsibleRegister::ColumnDef;
using ResponsibleRegister::TextCase;

// Column names used as keys for list columns, form fields and Responsible values.
const QString kEmpresa = QStringLiteral("EMPRESA");
const QString kCodigo = QStringLiteral("CODIGO");
const QString kNome = QStringLiteral("NOME");
const QString kCpf = QStringLiteral("CPF");
const QString kTipoRelat = QStringLiteral("TIPO_RELAT");

// Labels of the fields, by column.
const QHash<QString, QString> &labels()
{
    // Built once on the first call. A column missing from the map gets an empty label.
    static const QHash<QString, QString> map{
        {QStringLiteral("EMPRESA"), QStringLiteral("Entidade:")},
        {QStringLiteral("CODIGO"), QStringLiteral("Código:")},
        {QStringLiteral("NOME"), QStringLiteral("Nome do Responsável:")},
        {QStringLiteral("CARGO"), QStringLiteral("Cargo do Responsável:")},
        {QStringLiteral("TIPO_RELAT"), QStringLiteral("Tipo de Cargo:")},
        {QStringLiteral("PROVIMENTO"), QStringLiteral("Situação do Cargo:")},
        {QStringLiteral("CPF"), QStringLiteral("CPF:")},
        {QStringLiteral("RG"), QStringLiteral("RG:")},
        {QStringLiteral("ORGAO_EXP"), QStringLiteral("Órgão Exped.:")},
        {QStringLiteral("MATRICULA"), QStringLiteral("Nº da Matricula:")},
        {QStringLiteral("ENDERECO"), QStringLiteral("Endereço:")},
        {QStringLiteral("NUMERO"), QStringLiteral("Numero:")},
        {QStringLiteral("COMPLEMENTO"), QStringLiteral("Complemento:")},
        {QStringLiteral("BAIRRO"), QStringLiteral("Bairro:")},
        {QStringLiteral("MUNICIPIO"), QStringLiteral("Cidade:")},
        {QStringLiteral("ESTADO"), QStringLiteral("Estado:")},
        {QStringLiteral("CEP"), QStringLiteral("Cep:")},
        {QStringLiteral("DDDFONE"), QStringLiteral("DDD:")},
        {QStringLiteral("FONE"), QStringLiteral("Telefone:")},
        {QStringLiteral("EMAIL"), QStringLiteral("E-Mail:")},
        {QStringLiteral("FILIACAO"), QStringLiteral("Filiação:")},
        {QStringLiteral("DATA_INICIO"), QStringLiteral("Inicio do Mandato:")},
        {QStringLiteral("DATA_FIM"), QStringLiteral("Fim do Mandato:")},
        {QStringLiteral("CRC"), QStringLiteral("CRC/OAB")},
        {QStringLiteral("UF_CRC"), QStringLiteral("UF CRC/OAB")},
        {QStringLiteral("RAZAO_EMPRESA_TERC"),
         QStringLiteral("Razão Social da Empresa Terceirizada (Cont. e S. Juridico):")},
        {QStringLiteral("CNPJ_EMPRESA_TERC"),
         QStringLiteral("CNPJ da Empresa Terceirizada: (Cont. Jur.)")},
    };
    return map;
}

// The list shows entity, code, CPF, name and role first; the other columns stay hidden.
QList<RegisterWindow::Column> modelColumns()
{
    // These five columns come first, in this order. Each other column of
    // ResponsibleRegister::columns() follows once, hidden, with its form label as header.
    QList<RegisterWindow::Column> list{{kEmpresa, QStringLiteral("EMP.")},
                                       {kCodigo, QStringLiteral("COD.")},
                                       {kCpf, QStringLiteral("CPF")},
                                       {kNome, QStringLiteral("NOME")},
                                       {kTipoRelat, QStringLiteral("CARGO")}};
    for (const ColumnDef &column : ResponsibleRegister::columns()) {
        bool listed = false;
        // Linear scan of what is already listed, so a register column among the first five is not
        // added a second time.
        for (const RegisterWindow::Column &c : std::as_const(list))
            listed = listed || c.name == column.name;
        if (!listed)
            list.append({column.name, labels().value(column.name), false});
    }
    return list;
}

// Lower case as it is typed (the e-mail).
void makeLowerCase(QLineEdit *edit)
{
    // textEdited fires only for typing, not for setText, so the handler's own setText does not
    // re-enter. The cursor is restored because setText moves it to the end.
    QObject::connect(edit, &QLineEdit::textEdited, edit, [edit](const QString &text) {
        const QString lower = text.toLower();
        // Text that is already lower case is left alone, so the cursor and the edit history are
        // not touched.
        if (lower == text)
            return;
        const int cursor = edit->cursorPosition();
        edit->setText(lower);
        edit->setCursorPosition(cursor);
    });
}

QValidator *digitsOnly(int count, QObject *parent)
{
    // Accepts zero up to count digits; for example, count 8 gives the pattern \d{0,8}.
    return new QRegularExpressionValidator(
        QRegularExpression(QStringLiteral("\\d{0,%1}").arg(count)), parent);
}

} // namespace

CadResponsavelWindow::CadResponsavelWindow(AppContext &context, QWidget *parent)
    : RegisterWindow(context, parent), m_context(context)
{
    setObjectName(QStringLiteral("TFrmCadResponsavel"));
    setWindowTitle(ResponsibleMessages::kCaption);
    // Same default entity search as the organ-change window: a modal LocEmpresaDialog, where
    // cancel gives no value.
    m_search = [this]() -> std::optional<OrganChangeRegister::EntityInfo> {
        LocEmpresaDialog search(m_context, this);
        if (search.exec() != QDialog::Accepted)
            return std::nullopt;
        return search.selected();
    };
    const QList<Column> columns = modelColumns();
    setColumns(columns);

    // The search bar over the list.
    auto *above = new QWidget;
    auto *bar = new QHBoxLayout(above);
    bar->setContentsMargins(0, 0, 0, 0);
    m_searchText = new QLineEdit(above);
    m_searchText->setObjectName(QStringLiteral("EdtPesquisa"));
    m_searchText->setPlaceholderText(ResponsibleMessages::kDigiteParaPesquisar);
    m_searchText->setClearButtonEnabled(true);
    m_searchField = new QComboBox(above);
    m_searchField->setObjectName(QStringLiteral("CbCampoPesquisa"));
    m_searchField->addItems(ResponsibleRegister::searchFields());
    m_searchField->setCurrentText(ResponsibleRegister::defaultSearchField());
    auto *fieldLabel = new QLabel(ResponsibleMessages::kCampoPesquisa, above);
    fieldLabel->setBuddy(m_searchField);
    m_status = new QLabel(above);
    m_status->setObjectName(QStringLiteral("LblRegistros"));
    // Wide enough for any count, so that the bar does not shift as the count changes.
    m_status->setMinimumWidth(m_status->fontMetrics().horizontalAdvance(
        ResponsibleMessages::registrosEncontrados(99999)));
    bar->addWidget(m_searchText, 1);
    bar->addWidget(fieldLabel);
    bar->addWidget(m_searchField);
    bar->addSpacing(12);
    bar->addWidget(m_status);
    bar->addSpacing(12);
    // Each button is paired with its moveTo step, and the tips array matches by index: |< First, <
    // Previous, > Next, >| Last.
    const std::pair<const char *, int> walk[] = {
        {"|<", First}, {"<", Previous}, {">", Next}, {">|", Last}};
    const char *const tips[] = {"Primeiro", "Anterior", "Próximo", "Último"};
    for (int i = 0; i < 4; ++i) {
        const int step = walk[i].second;
        QPushButton *b = RegisterWidgets::addButton(bar, QLatin1String(walk[i].first), this,
                                                    [this, step] { moveTo(step); });
        b->setToolTip(QString::fromUtf8(tips[i]));
        // Every button gets the width of ">|" plus 24 pixels, so all four are the same width.
        b->setFixedWidth(b->fontMetrics().horizontalAdvance(QStringLiteral(">|")) + 24);
        m_walk << b;
    }
    // Every change of the search text re-queries; search returns at once while a row is being
    // edited.
    connect(m_searchText, &QLineEdit::textChanged, this, &CadResponsavelWindow::search);
    // A change of search field reloads only when there is search text to apply to it.
    connect(m_searchField, &QComboBox::currentIndexChanged, this, [this] {
        if (!m_searchText->text().trimmed().isEmpty())
            search();
    });

    // The record: three label/field pairs a line.
    auto *panel = new QWidget;
    auto *grid = new QGridLayout(panel);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setHorizontalSpacing(8);
    grid->setVerticalSpacing(4);
    // Creates an edit for a column. The maximum length comes from the ColumnDef when it is
    // positive, and the column's case is forced as typed. The edit is recorded in m_fields, which
    // later drives addField, label buddies and focusing fields at fault.
    const auto lineEdit = [this, panel](const QString &column) {
        const ColumnDef *def = ResponsibleRegister::columnDef(column);
        auto *edit = new QLineEdit(panel);
        edit->setObjectName(column);
        if (def && def->length > 0)
            edit->setMaxLength(def->length);
        if (def && def->textCase == TextCase::Upper)
            RegisterWidgets::makeUpperCase(edit);
        else if (def && def->textCase == TextCase::Lower)
            makeLowerCase(edit);
        m_fields.insert(column, edit);
        return edit;
    };
    // With blank, an empty first entry lets the field stay unset; the roles combo has none, so a
    // role is always selected.
    const auto combo = [this, panel](const QString &column, const QStringList &items, bool blank) {
        auto *box = new QComboBox(panel);
        box->setObjectName(column);
        if (blank)
            box->addItem(QString());
        box->addItems(items);
        m_fields.insert(column, box);
        return box;
    };
    const auto dateEdit = [&lineEdit](const QString &column) {
        QLineEdit *edit = lineEdit(column);
        edit->setInputMask(QStringLiteral("99/99/9999;_"));
        edit->setMaximumWidth(110);
        return edit;
    };
    const auto label = [panel](const QString &column, QWidget *buddy) {
        auto *l = new QLabel(labels().value(column), panel);
        l->setBuddy(buddy);
        return l;
    };
    // Places a field with its label at (row, pair); `span` pairs wide.
    const auto place = [&](int row, int pair, const QString &column, QWidget *widget,
                           int span = 1) {
        grid->addWidget(label(column, m_fields.value(column, widget)), row, pair * 2);
        grid->addWidget(widget, row, pair * 2 + 1, 1, span * 2 - 1);
    };

    m_empresa = lineEdit(kEmpresa);
    m_empresa->setValidator(digitsOnly(9, m_empresa));
    m_empresa->setMaximumWidth(80);
    m_locEmpresa = new QPushButton(QStringLiteral("..."), panel);
    m_locEmpresa->setObjectName(QStringLiteral("LocEmpresa"));
    m_locEmpresa->setToolTip(RegisterMessages::kLocEmpresaTitle);
    m_locEmpresa->setAutoDefault(false);
    m_locEmpresa->setFocusPolicy(Qt::NoFocus);
    m_locEmpresa->setFixedWidth(
        m_locEmpresa->fontMetrics().horizontalAdvance(QStringLiteral("...")) + 20);
    m_nomeEmpresa = new QLabel(panel);
    m_nomeEmpresa->setObjectName(QStringLiteral("LblNomeEmpresa"));
    auto *entityBox = new QWidget(panel);
    auto *entityRow = new QHBoxLayout(entityBox);
    entityRow->setContentsMargins(0, 0, 0, 0);
    entityRow->addWidget(m_empresa);
    entityRow->addWidget(m_locEmpresa);
    entityRow->addWidget(m_nomeEmpresa, 1);
    QLineEdit *codigo = lineEdit(kCodigo);
    codigo->setMaximumWidth(80);

    // The entity box fills pairs 0 and 1; the code sits at pair 2, grid columns 4 and 5.
    place(0, 0, kEmpresa, entityBox, 2);
    place(0, 2, kCodigo, codigo);
    place(1, 0, kNome, lineEdit(kNome), 2);
    place(1, 2, QStringLiteral("FILIACAO"), lineEdit(QStringLiteral("FILIACAO")));
    place(2, 0, QStringLiteral("CARGO"), lineEdit(QStringLiteral("CARGO")));
    place(2, 1, kTipoRelat, combo(kTipoRelat, ResponsibleRegister::roles(), false));
    place(2, 2, QStringLiteral("PROVIMENTO"),
          combo(QStringLiteral("PROVIMENTO"), ResponsibleRegister::posts(), true));
    QLineEdit *cpf = lineEdit(kCpf);
    place(3, 0, kCpf, cpf);
    QLineEdit *rg = lineEdit(QStringLiteral("RG"));
    // Eleven characters, set after lineEdit and so replacing any length from the column
    // definition.
    rg->setMaxLength(11);
    place(3, 1, QStringLiteral("RG"), rg);
    place(3, 2, QStringLiteral("ORGAO_EXP"), lineEdit(QStringLiteral("ORGAO_EXP")));
    place(4, 0, QStringLiteral("MATRICULA"), lineEdit(QStringLiteral("MATRICULA")));
    place(4, 1, QStringLiteral("DATA_INICIO"), dateEdit(QStringLiteral("DATA_INICIO")));
    place(4, 2, QStringLiteral("DATA_FIM"), dateEdit(QStringLiteral("DATA_FIM")));
    place(5, 0, QStringLiteral("ENDERECO"), lineEdit(QStringLiteral("ENDERECO")));
    place(5, 1, QStringLiteral("NUMERO"), lineEdit(QStringLiteral("NUMERO")));
    place(5, 2, QStringLiteral("COMPLEMENTO"), lineEdit(QStringLiteral("COMPLEMENTO")));
    place(6, 0, QStringLiteral("BAIRRO"), lineEdit(QStringLiteral("BAIRRO")));
    place(6, 1, QStringLiteral("MUNICIPIO"), lineEdit(QStringLiteral("MUNICIPIO")));
    place(6, 2, QStringLiteral("ESTADO"), lineEdit(QStringLiteral("ESTADO")));
    QLineEdit *cep = lineEdit(QStringLiteral("CEP"));
    cep->setValidator(digitsOnly(8, cep));
    place(7, 0, QStringLiteral("CEP"), cep);
    QLineEdit *ddd = lineEdit(QStringLiteral("DDDFONE"));
    ddd->setValidator(digitsOnly(2, ddd));
    place(7, 1, QStringLiteral("DDDFONE"), ddd);
    QLineEdit *fone = lineEdit(QStringLiteral("FONE"));
    fone->setValidator(digitsOnly(8, fone));
    place(7, 2, QStringLiteral("FONE"), fone);
    place(8, 0, QStringLiteral("EMAIL"), lineEdit(QStringLiteral("EMAIL")));
    place(8, 1, QStringLiteral("CRC"), lineEdit(QStringLiteral("CRC")));
    place(8, 2, QStringLiteral("UF_CRC"),
          combo(QStringLiteral("UF_CRC"), ResponsibleRegister::states(), true));
    // The outsourced firm's labels are long: label and field share one line of their own.
    for (int i = 0; i < 2; ++i) {
        const QString column =
            i == 0 ? QStringLiteral("RAZAO_EMPRESA_TERC") : QStringLiteral("CNPJ_EMPRESA_TERC");
        auto *line = new QHBoxLayout;
        QLineEdit *edit = lineEdit(column);
        line->addWidget(label(column, edit));
        if (i == 0) {
            line->addWidget(edit, 1);
        } else {
            // Room for 18 zero digits plus 16 pixels of frame.
            edit->setFixedWidth(edit->fontMetrics().horizontalAdvance(QStringLiteral("0")) * 18 +
                                16);
            line->addWidget(edit);
            line->addStretch(1);
        }
        grid->addLayout(line, 9 + i, 0, 1, 6);
    }
    // Only the field columns 1, 3 and 5 stretch; the label columns keep their natural width.
    for (int c : {1, 3, 5})
        grid->setColumnStretch(c, 1);

    // Navigation order: as the fields are laid out.
    const QStringList order{kEmpresa,
                            kCodigo,
                            kNome,
                            QStringLiteral("FILIACAO"),
                            QStringLiteral("CARGO"),
                            kTipoRelat,
                            QStringLiteral("PROVIMENTO"),
                            kCpf,
                            QStringLiteral("RG"),
                            QStringLiteral("ORGAO_EXP"),
                            QStringLiteral("MATRICULA"),
                            QStringLiteral("DATA_INICIO"),
                            QStringLiteral("DATA_FIM"),
                            QStringLiteral("ENDERECO"),
                            QStringLiteral("NUMERO"),
                            QStringLiteral("COMPLEMENTO"),
                            QStringLiteral("BAIRRO"),
                            QStringLiteral("MUNICIPIO"),
                            QStringLiteral("ESTADO"),
                            QStringLiteral("CEP"),
                            QStringLiteral("DDDFONE"),
                            QStringLiteral("FONE"),
                            QStringLiteral("EMAIL"),
                            QStringLiteral("CRC"),
                            QStringLiteral("UF_CRC"),
                            QStringLiteral("RAZAO_EMPRESA_TERC"),
                            QStringLiteral("CNPJ_EMPRESA_TERC")};
    // addField follows this layout order. The third argument is true only for the code, the column
    // that prepareInsert fills.
    for (const QString &column : order)
        addField(m_fields.value(column), column, column == kCodigo);

    connect(m_empresa, &QLineEdit::editingFinished, this, &CadResponsavelWindow::entityLeft);
    connect(cpf, &QLineEdit::editingFinished, this, &CadResponsavelWindow::cpfLeft);
    // Unlike entityLeft, the button takes the name straight from the search result, without a
    // second lookup; outside editing it does nothing.
    connect(m_locEmpresa, &QPushButton::clicked, this, [this] {
        if (!editing())
            return;
        if (const auto chosen = m_search()) {
            m_empresa->setText(QString::number(chosen->empresa));
            m_nomeEmpresa->setText(chosen->nome);
        }
    });

    finish(panel, Incluir | Alterar | Excluir, {{column(kNome), 1}}, above);
    resize(1000, 690);
    // Seeding runs before reload, so rows created from the entities already appear in the first
    // list.
    seed();
    reload();
}

void CadResponsavelWindow::seed()
{
    try {
        ResponsibleRegister::seedFromEntities(m_context.database());
    } catch (const SicomError &error) {
        // Nothing was written: the filling runs again when the window next opens.
        showMessage(ResponsibleMessages::erroImportar(error.message()), RegisterMessages::kAtencao,
                    Kind::Warning);
    }
}

void CadResponsavelWindow::search()
{
    // While a row is being edited the list is not re-queried, so the row in the fields is not
    // lost.
    if (editing())
        return;
    // reload receives the current row's key along with the new filter.
    reload(currentKey());
}

void CadResponsavelWindow::loadRows()
{
    // The count is reset to 0 before the query, so a search that fails leaves 0 shown rather than
    // the previous count.
    m_status->setText(ResponsibleMessages::registrosEncontrados(0));
    const QList<Responsible> rows = ResponsibleRegister::search(
        m_context.database(), m_searchField->currentText(), m_searchText->text());
    const QList<Column> columns = modelColumns();
    for (const Responsible &person : rows) {
        QVariantList values;
        // Values follow modelColumns, the same order passed to setColumns; the row key is the
        // person's code.
        for (const Column &c : columns)
            values << person.value(c.name);
        appendRow(values, person.codigo());
    }
    m_status->setText(ResponsibleMessages::registrosEncontrados(int(rows.size())));
}

// Moves the list selection. For example, with 5 rows and row 4 current, Next gives min(4, 5) = 4.
// With no current row (-1), Previous gives max(0, -2) = 0 and Next gives 0. Any other step, Last
// included, goes to the final row.
void CadResponsavelWindow::moveTo(int step)
{
    if (editing() || model()->rowCount() == 0)
        return;
    const int last = model()->rowCount() - 1;
    const int row = currentRow();
    int target = 0;
    switch (step) {
    case First:
        target = 0;
        break;
    case Previous:
        target = qMax(0, row - 1);
        break;
    case Next:
        target = row < 0 ? 0 : qMin(last, row + 1);
        break;
    default:
        target = last;
        break;
    }
    grid()->setCurrentIndex(model()->index(target, 0));
}

void CadResponsavelWindow::showEntityName(const QVariant &empresa)
{
    m_nomeEmpresa->clear();
    bool ok = false;
    // An empty or non-numeric entity text fails the conversion and nothing is looked up.
    const qint64 code = empresa.toString().trimmed().toLongLong(&ok);
    if (!ok)
        return;
    std::optional<QString> name;
    // A lookup failure under guard leaves the name blank.
    m_context.errors().guard([&] {
        name = ResponsibleRegister::entityName(m_context.database(), code);
        return true;
    });
    if (name)
        m_nomeEmpresa->setText(*name);
}

void CadResponsavelWindow::rowShown(int row)
{
    if (row < 0)
        m_nomeEmpresa->clear();
    else
        showEntityName(value(row, kEmpresa));
}

void CadResponsavelWindow::prepareInsert(int row)
{
    m_nomeEmpresa->clear();
    m_context.errors().guard([&] {
        // The new row gets the register's next code; if reading it fails, the code stays as it
        // was.
        setValue(row, kCodigo, ResponsibleRegister::nextCode(m_context.database()));
        return true;
    });
}

void CadResponsavelWindow::prepareChange(int row)
{
    showEntityName(value(row, kEmpresa));
}

QWidget *CadResponsavelWindow::firstField() const
{
    // Inserting starts at the entity field; changing starts at the name.
    return mode() == Mode::Inserting ? static_cast<QWidget *>(m_empresa) : m_fields.value(kNome);
}

void CadResponsavelWindow::modeChanged()
{
    m_locEmpresa->setEnabled(editing());
    // Search and walk controls are disabled while editing, so the list can be neither re-queried
    // nor moved under the row being edited.
    m_searchText->setEnabled(!editing());
    m_searchField->setEnabled(!editing());
    for (QPushButton *b : std::as_const(m_walk))
        b->setEnabled(!editing());
}

void CadResponsavelWindow::entityLeft()
{
    // Outside editing, or with an empty code, leaving the field does nothing.
    if (!editing() || m_empresa->text().trimmed().isEmpty())
        return;
    const qint64 code = m_empresa->text().trimmed().toLongLong();
    std::optional<QString> name;
    if (!m_context.errors().guard([&] {
            name = ResponsibleRegister::entityName(m_context.database(), code);
            return true;
        }))
        return;
    // A known entity only shows its name. An unknown one opens the search, and cancelling it
    // clears the name but keeps the typed code.
    if (name) {
        m_nomeEmpresa->setText(*name);
        return;
    }
    const auto chosen = m_search();
    if (!chosen) {
        m_nomeEmpresa->clear();
        return;
    }
    m_empresa->setText(QString::number(chosen->empresa));
    m_nomeEmpresa->setText(chosen->nome);
}

void CadResponsavelWindow::cpfLeft()
{
    auto *cpf = qobject_cast<QLineEdit *>(m_fields.value(kCpf));
    if (!editing() || !cpf)
        return;
    // The mask is applied only when the text is exactly 11 digits with nothing else but spaces,
    // dots, hyphens or slashes. Any other character makes rest differ from digits, and the text is
    // kept as typed.
    const QString digits = Funcoes::OnlyDigit(cpf->text());
    QString rest = cpf->text();
    rest.remove(QRegularExpression(QStringLiteral("[\\s.\\-/]")));
    if (digits.size() == 11 && rest == digits)
        cpf->setText(Funcoes::MascaraCnpjCpfCei(digits));
}

std::optional<QVariant> CadResponsavelWindow::store(int row)
{
    QHash<QString, QString> typed;
    // Every register column is read as text, hidden ones included.
    for (const ColumnDef &c : ResponsibleRegister::columns())
        typed.insert(c.name, value(row, c.name).toString());
    QString invalidDate;
    Responsible person = ResponsibleRegister::fromTyped(typed, &invalidDate);
    const bool inserting = mode() == Mode::Inserting;
    // A new person gets code 0 here; an existing one keeps its row key.
    person.set(kCodigo, inserting ? QVariant(qint64(0)) : keyOf(row));
    // invalidDate names a date column whose text did not parse. The message uses that column's
    // label, and focus goes to its field.
    if (!invalidDate.isEmpty()) {
        QString label = labels().value(invalidDate);
        // For example, "Inicio do Mandato:" becomes "Inicio do Mandato".
        label.chop(1); // the colon
        showMessage(ResponsibleMessages::dataInvalida(label), RegisterMessages::kAtencao,
                    Kind::Warning);
        m_fields.value(invalidDate)->setFocus();
        return std::nullopt;
    }
    ResponsibleRegister::Check problem;
    // The register check reads the database, so it runs under guard, and a failure there stops the
    // store.
    if (!m_context.errors().guard([&] {
            problem = ResponsibleRegister::check(m_context.database(), person);
            return true;
        }))
        return std::nullopt;
    if (!problem.ok()) {
        showMessage(problem.message, RegisterMessages::kAtencao, Kind::Warning);
        if (QWidget *w = m_fields.value(problem.column))
            w->setFocus();
        return std::nullopt;
    }
    qint64 codigo = 0;
    try {
        codigo = ResponsibleRegister::save(m_context.database(), person);
    } catch (const SicomError &error) {
        // The technical text, with the detail when there is one, goes to Tratar_Erro; the person
        // sees only the message.
        const QString technical = error.detail().isEmpty()
                                      ? error.message()
                                      : error.message() + QStringLiteral("\r") + error.detail();
        m_context.errors().Tratar_Erro(technical);
        showMessage(ResponsibleMessages::erroSalvar(error.message()), RegisterMessages::kAtencao,
                    Kind::Error);
        return std::nullopt; // the row stays in the fields to be corrected and confirmed again
    }
    // The list is read again without filter, so that the stored row is in it.
    {
        // Signals are blocked so that clearing does not fire search while the row is still being
        // stored.
        const QSignalBlocker blocker(m_searchText);
        m_searchText->clear();
    }
    return QVariant(codigo);
}

bool CadResponsavelWindow::removeRow(int row)
{
    try {
        ResponsibleRegister::remove(m_context.database(), keyOf(row).toLongLong());
    } catch (const SicomError &error) {
        showMessage(ResponsibleMessages::erroExcluir(error.message()), RegisterMessages::kAtencao,
                    Kind::Error);
        return false;
    }
    // After a delete the entity name is cleared and a confirmation is shown.
    m_nomeEmpresa->clear();
    showMessage(ResponsibleMessages::kExcluido, RegisterMessages::kAtencao, Kind::Information);
    return true;
}
