/*
 * Reads and writes the RESPONSAVEIS table of responsible persons, driven by the column list of
 * columns(), which sets the SELECT column order, the INSERT and UPDATE values and how each value
 * is converted. Typed texts become a Responsible in fromTyped, check validates it against the
 * database, and save either numbers a new person with the next code and inserts it, or updates it
 * by code, inside one transaction; remove deletes by code. seedFromEntities fills an empty table
 * once from the role columns of TABEMPRESA. Null columns stay unset in a Responsible, and blank or
 * unreadable values are written as nulls.
 */
#include "registers/ResponsibleRegister.h"

#include "common/Funcoes.h"
#include "common/SicomError.h"
#include "data/Sql.h"
#include "data/TransactionGuard.h"
#include "registers/ResponsibleMessages.h"

#include <QRegularExpression>

namespace {

using ResponsibleRegister::ColumnDef;
using ResponsibleRegister::Kind;
using ResponsibleRegister::TextCase;

// Column names used in several places below; the rest are written where they are used.
const QString kEmpresa = QStringLiteral("EMPRESA");
const QString kCodigo = QStringLiteral("CODIGO");
const QString kCpf = QStringLiteral("CPF");
const QString kTipoRelat = QStringLiteral("TIPO_RELAT");

// Labels of the date fields, for the message of a date that cannot be read.
QString dateLabel(const QString &column)
{
    // Any column other than DATA_INICIO, DATA_FIM included, gets the end-of-mandate label.
    return column == QLatin1String("DATA_INICIO") ? QStringLiteral("Inicio do Mandato")
                                                  : QStringLiteral("Fim do Mandato");
}

QVariant nullText()
{
    // A null that still carries the string type, unlike an invalid QVariant with no type at all.
    return QVariant(QMetaType::fromType<QString>());
}

QVariant textValue(const QString &text)
{
    // Blank or space-only text is stored as null, so "   " never reaches the table.
    return text.trimmed().isEmpty() ? nullText() : QVariant(text);
}

QVariant storedValue(const ColumnDef &column, const QVariant &value)
{
    // A set integer is converted with toLongLong, so a non-numeric value becomes 0; a missing one
    // becomes a typed null. Anything that is not a valid date becomes a null date, and text falls
    // through to textValue.
    switch (column.kind) {
    case Kind::Integer:
        return value.isNull() || !value.isValid() ? QVariant(QMetaType::fromType<qint64>())
                                                  : QVariant(value.toLongLong());
    case Kind::Date:
        return value.toDate().isValid() ? QVariant(value.toDate())
                                        : QVariant(QMetaType::fromType<QDate>());
    case Kind::Text:
        break;
    }
    return textValue(value.toString());
}

Responsible personOf(const ResultSet &rows, int row)
{
    Responsible person;
    for (const ColumnDef &column : ResponsibleRegister::columns()) {
        const QVariant value = rows.value(row, column.name);
        // Null columns are skipped, so the person has no entry for them and text() gives an empty
        // string.
        if (value.isNull() || !value.isValid())
            continue;
        switch (column.kind) {
        case Kind::Integer:
            person.set(column.name, rows.integer(row, column.name));
            break;
        case Kind::Date:
            person.set(column.name, rows.date(row, column.name));
            break;
        case Kind::Text:
            person.set(column.name, rows.text(row, column.name));
            break;
        }
    }
    return person;
}

// The order of columns(); INSERT and SELECT both use it, so the values and the ? marks line up
// column by column.
QString columnList()
{
    QStringList names;
    for (const ColumnDef &column : ResponsibleRegister::columns())
        names << column.name;
    return names.join(QStringLiteral(", "));
}

// The list query; the filter is a column from searchFields() and a bound pattern.
const QString kListSelect = QStringLiteral("SELECT EMPRESA, CODIGO, CPF, NOME, TIPO_RELAT, %1 "
                                           "FROM RESPONSAVEIS %2ORDER BY 1,2,3,4,5 ");

// A role group of TABEMPRESA: the suffix of its columns, the title and date columns, the role.
struct RoleGroup
{
    // Appended to prefixes such as NOME_ or CPF_ to name the group's columns, so "CONT" gives
    // NOME_CONT.
    const char *suffix;
    // A full column name, read into CARGO as it stands.
    const char *cargo;
    // Stored in TIPO_RELAT; each of the six is also one of roles().
    const char *role;
    const char *inicio;
    const char *fim;
};

// Within an entity, persons are inserted and numbered in this order, Contador first.
const RoleGroup kRoleGroups[] = {
    {"CONT", "CARGO_CONTADOR", "CONTADOR", "INIMANDATO_CONTADOR", "FIMMANDATO_CONTADOR"},
    {"TESOU", "CARGO_TESOU", "TESOUREIRO", "INIMANDATO_TESOUREIRO", "FIMMANDATO_TESOUREIRO"},
    {"ORDENA", "CARGO_ORDENA", "ORDENADOR", "INIMANDATO_ORDENADOR", "FIMMANDATO_ORDENADOR"},
    {"FINAN", "CARGO_FINAN", "FINANÇAS", "INIMANDATO_FINANCAS", "FIMMANDATO_FINANCAS"},
    {"AUTORID", "CARGO_AUTORID", "AUTORIDADE", "INIMANDATO_AUTORIDADE", "FIMMANDATO_AUTORIDADE"},
    {"GESTOR", "CARGO_GESTOR", "GESTOR", "INIMANDATO_GESTOR", "FIMMANDATO_GESTOR"},
};

// A column the person does not hold arrives as an invalid QVariant, which storedValue turns into
// null for every kind.
void insertRow(const QSqlDatabase &db, const Responsible &person)
{
    QStringList marks;
    QVariantList params;
    for (const ColumnDef &column : ResponsibleRegister::columns()) {
        marks << QStringLiteral("?");
        params << storedValue(column, person.value(column.name));
    }
    Sql::execute(db,
                 QStringLiteral("INSERT INTO RESPONSAVEIS (%1) VALUES (%2)")
                     .arg(columnList(), marks.join(QStringLiteral(", "))),
                 params);
}

qint64 nextCodeIn(const QSqlDatabase &db)
{
    // On an empty table MAX yields null, which converts to 0, so the first code is 1.
    return Sql::scalar(db, QStringLiteral("Select Max(Codigo) as Codigo from RESPONSAVEIS "))
               .toLongLong() +
           1;
}

} // namespace

QString Responsible::text(const QString &column) const
{
    const QVariant v = values.value(column);
    if (!v.isValid() || v.isNull())
        return QString();
    // Dates come out as dd/MM/yyyy, the same format fromTyped parses, so a date survives a round
    // trip through the text fields.
    if (v.typeId() == QMetaType::QDate)
        return v.toDate().toString(QStringLiteral("dd/MM/yyyy"));
    return v.toString();
}

namespace ResponsibleRegister {

const QList<ColumnDef> &columns()
{
    using K = Kind;
    using C = TextCase;
    // The order here is the column order of every query and insert; the number is the text length
    // and the case is applied by fromTyped.
    static const QList<ColumnDef> list{
        {QStringLiteral("EMPRESA"), K::Integer},
        {QStringLiteral("CODIGO"), K::Integer},
        {QStringLiteral("NOME"), K::Text, 60, C::Upper},
        {QStringLiteral("CARGO"), K::Text, 50, C::Upper},
        {QStringLiteral("TIPO_RELAT"), K::Text, 30},
        {QStringLiteral("PROVIMENTO"), K::Text, 22},
        {QStringLiteral("CPF"), K::Text, 14},
        {QStringLiteral("RG"), K::Text, 14, C::Upper},
        {QStringLiteral("ORGAO_EXP"), K::Text, 10, C::Upper},
        {QStringLiteral("MATRICULA"), K::Text, 30, C::Upper},
        {QStringLiteral("ENDERECO"), K::Text, 50, C::Upper},
        {QStringLiteral("NUMERO"), K::Text, 4, C::Upper},
        {QStringLiteral("COMPLEMENTO"), K::Text, 50, C::Upper},
        {QStringLiteral("BAIRRO"), K::Text, 30, C::Upper},
        {QStringLiteral("MUNICIPIO"), K::Text, 60, C::Upper},
        {QStringLiteral("ESTADO"), K::Text, 2, C::Upper},
        {QStringLiteral("CEP"), K::Text, 8},
        {QStringLiteral("DDDFONE"), K::Text, 2},
        {QStringLiteral("FONE"), K::Text, 8},
        {QStringLiteral("EMAIL"), K::Text, 50, C::Lower},
        {QStringLiteral("FILIACAO"), K::Text, 40, C::Upper},
        {QStringLiteral("DATA_INICIO"), K::Date},
        {QStringLiteral("DATA_FIM"), K::Date},
        {QStringLiteral("CRC"), K::Text, 20, C::Upper},
        {QStringLiteral("UF_CRC"), K::Text, 2},
        {QStringLiteral("RAZAO_EMPRESA_TERC"), K::Text, 80, C::Upper},
        {QStringLiteral("CNPJ_EMPRESA_TERC"), K::Text, 18},
    };
    return list;
}

const ColumnDef *columnDef(const QString &name)
{
    // The pointer refers into the static list and stays valid for the whole program; an unknown
    // name gives nullptr.
    for (const ColumnDef &column : columns())
        if (column.name == name)
            return &column;
    return nullptr;
}

const QStringList &roles()
{
    static const QStringList list{
        QStringLiteral("AUTORIDADE"),       QStringLiteral("CONTADOR"),
        QStringLiteral("FINANÇAS"),         QStringLiteral("GESTOR"),
        QStringLiteral("ORDENADOR"),        QStringLiteral("TESOUREIRO"),
        QStringLiteral("CONTROLE INTERNO"), QStringLiteral("SETOR JURIDICO")};
    return list;
}

const QStringList &posts()
{
    static const QStringList list{QStringLiteral("CARGO EFETIVO"), QStringLiteral("CARGO COMISSÃO"),
                                  QStringLiteral("TERC. PESSOA FISICA"),
                                  QStringLiteral("TERC. PESSOA JURIDICA")};
    return list;
}

const QStringList &states()
{
    // Split at single spaces into its 27 two-letter codes, in that order.
    static const QStringList list =
        QStringLiteral("AC AL AP AM BA CE DF ES GO MA MT MS MG PA PB PR PE PI RJ "
                       "RN RS RO RR SC SP SE TO")
            .split(QLatin1Char(' '));
    return list;
}

const QStringList &searchFields()
{
    // Also the list search() checks a field against before formatting its name into SQL.
    static const QStringList list{QStringLiteral("EMPRESA"), QStringLiteral("CODIGO"),
                                  QStringLiteral("CPF"), QStringLiteral("NOME"),
                                  QStringLiteral("CARGO")};
    return list;
}

QString defaultSearchField()
{
    return QStringLiteral("NOME");
}

QString houseNumber(const QString &address)
{
    // Keeps the last four digits: for "RUA 7 DE SETEMBRO, 1250" the digits are "71250", giving
    // "1250".
    return Funcoes::OnlyDigit(address).right(4);
}

QString areaCode(const QString &phone)
{
    // For "(67) 3321-4455" the digits "6733214455" give the area code "67".
    return Funcoes::OnlyDigit(phone).left(2);
}

QString phoneNumber(const QString &phone)
{
    // Skips the two area-code digits and keeps at most eight: the example above gives "33214455".
    return Funcoes::OnlyDigit(phone).mid(2).left(8);
}

int seedFromEntities(const QSqlDatabase &db)
{
    // An early return or a throw leaves the guard without a commit, so nothing of a partial
    // filling is kept.
    TransactionGuard transaction(db);
    // Read inside the transaction: the filling happens once, on a table without any row.
    if (!Sql::select(db, QStringLiteral("Select FIRST 1 CODIGO From Responsaveis  ")).isEmpty())
        return 0;
    const ResultSet entities =
        Sql::select(db, QStringLiteral("Select * From TabEmpresa ORDER BY EMPRESA"));
    // Codes start after the table's highest code and grow by one per inserted person, not per
    // entity.
    qint64 next = nextCodeIn(db);
    int written = 0;
    for (int row = 0; row < entities.size(); ++row) {
        const qint64 empresa = entities.integer(row, kEmpresa);
        for (const RoleGroup &group : kRoleGroups) {
            const QString suffix = QLatin1String(group.suffix);
            const auto text = [&](const QString &prefix) {
                return entities.text(row, prefix + suffix);
            };
            const QString nome = text(QStringLiteral("NOME_"));
            // A role group with a blank name inserts nothing and uses no code.
            if (nome.trimmed().isEmpty())
                continue;
            const QString address = text(QStringLiteral("END_"));
            const QString phone = text(QStringLiteral("FONE_"));
            Responsible person;
            person.set(kEmpresa, empresa);
            person.set(kCodigo, next);
            person.set(QStringLiteral("NOME"), nome);
            person.set(QStringLiteral("CARGO"), entities.text(row, QString::fromUtf8(group.cargo)));
            // fromUtf8 because "FINANÇAS" holds a non-ASCII letter; the date column names are
            // ASCII and go through QLatin1String.
            person.set(kTipoRelat, QString::fromUtf8(group.role));
            person.set(QStringLiteral("RG"), text(QStringLiteral("RG_")));
            person.set(QStringLiteral("ORGAO_EXP"), text(QStringLiteral("RG_EMISSOR_")));
            person.set(kCpf, text(QStringLiteral("CPF_")));
            person.set(QStringLiteral("ENDERECO"), address);
            person.set(QStringLiteral("NUMERO"), houseNumber(address));
            person.set(QStringLiteral("BAIRRO"), text(QStringLiteral("BAIRRO_")));
            person.set(QStringLiteral("MUNICIPIO"), text(QStringLiteral("CIDADE_")));
            person.set(QStringLiteral("ESTADO"), text(QStringLiteral("UF_")));
            // The entity table keeps the postal code with its hyphen; the column holds digits.
            person.set(QStringLiteral("CEP"),
                       Funcoes::OnlyDigit(text(QStringLiteral("CEP_"))).left(8));
            person.set(QStringLiteral("DDDFONE"), areaCode(phone));
            person.set(QStringLiteral("FONE"), phoneNumber(phone));
            person.set(QStringLiteral("FILIACAO"), text(QStringLiteral("FILIACAO_")));
            person.set(QStringLiteral("EMAIL"), text(QStringLiteral("EMAIL_")));
            person.set(QStringLiteral("DATA_INICIO"),
                       entities.date(row, QLatin1String(group.inicio)));
            person.set(QStringLiteral("DATA_FIM"), entities.date(row, QLatin1String(group.fim)));
            // Only the accountant group has CRC columns in the entity table.
            if (suffix == QLatin1String("CONT")) {
                person.set(QStringLiteral("CRC"), entities.text(row, QStringLiteral("CRC_CONT")));
                person.set(QStringLiteral("UF_CRC"),
                           entities.text(row, QStringLiteral("UF_CRC_CONT")));
            }
            insertRow(db, person);
            ++next;
            ++written;
        }
    }
    // A single commit for every inserted person, so an insert that throws leaves the table still
    // empty and the filling runs again next time.
    transaction.commit();
    return written;
}

QList<Responsible> search(const QSqlDatabase &db, const QString &field, const QString &text)
{
    // Defaults to one space so the query reads "FROM RESPONSAVEIS ORDER BY" with no filter.
    QString filter = QStringLiteral(" ");
    QVariantList params;
    if (!field.isEmpty() && !text.trimmed().isEmpty()) {
        // The field name is formatted into SQL, so it must be one of the fixed names; the typed
        // text only goes in as a bound parameter.
        if (!searchFields().contains(field))
            throw SicomError(QStringLiteral("Campo de pesquisa desconhecido: %1").arg(field));
        const ColumnDef *column = columnDef(field);
        // Integer columns are cast to text so LIKE finds digit runs: "12" matches codes 12, 112
        // and 120. Text columns and the typed text are both upper-cased, so case is ignored.
        const QString target = column && column->kind == Kind::Integer
                                   ? QStringLiteral("CAST(%1 AS VARCHAR(20))").arg(field)
                                   : QStringLiteral("upper(%1)").arg(field);
        // The typed text is taken literally: its wildcards are escaped.
        QString literal = text.toUpper();
        // The backslash is escaped first so that the escapes added for % and _ are not doubled:
        // "10%" becomes "10\%", bound as "%10\%%".
        literal.replace(QLatin1Char('\\'), QStringLiteral("\\\\"))
            .replace(QLatin1Char('%'), QStringLiteral("\\%"))
            .replace(QLatin1Char('_'), QStringLiteral("\\_"));
        filter = QStringLiteral(" WHERE %1 LIKE ? ESCAPE '\\' ").arg(target);
        params << QStringLiteral("%") + literal + QStringLiteral("%");
    }
    // ORDER BY 1,2,3,4,5 sorts by EMPRESA, CODIGO, CPF, NOME and TIPO_RELAT, the first five
    // selected columns.
    const ResultSet rows = Sql::select(db, kListSelect.arg(columnList(), filter), params);
    QList<Responsible> list;
    for (int row = 0; row < rows.size(); ++row)
        list << personOf(rows, row);
    return list;
}

std::optional<Responsible> find(const QSqlDatabase &db, qint64 codigo)
{
    const ResultSet rows = Sql::select(
        db, QStringLiteral("SELECT %1 FROM RESPONSAVEIS WHERE CODIGO = ?").arg(columnList()),
        {QVariant(codigo)});
    // CODIGO identifies one person, so only the first row is read.
    if (rows.isEmpty())
        return std::nullopt;
    return personOf(rows, 0);
}

qint64 nextCode(const QSqlDatabase &db)
{
    // Runs outside any transaction; save numbers a new person again inside its own, so this is
    // only the code the next insert gets if nothing is written in between.
    return nextCodeIn(db);
}

std::optional<QString> entityName(const QSqlDatabase &db, qint64 empresa)
{
    const ResultSet rows =
        Sql::select(db, QStringLiteral("select empresa,nome from TABEMPRESA where empresa = ? "),
                    {QVariant(empresa)});
    // No row means the entity code is not registered; check relies on this.
    if (rows.isEmpty())
        return std::nullopt;
    return rows.text(0, QStringLiteral("NOME"));
}

Responsible fromTyped(const QHash<QString, QString> &typed, QString *invalidDate)
{
    Responsible person;
    for (const ColumnDef &column : columns()) {
        const QString text = typed.value(column.name);
        switch (column.kind) {
        case Kind::Integer: {
            bool ok = false;
            // A blank or non-whole integer is left unset and is later stored as null.
            const qint64 number = text.trimmed().toLongLong(&ok);
            if (ok)
                person.set(column.name, number);
            break;
        }
        case Kind::Date: {
            // Text without any digit counts as blank, as the empty mask "__/__/____" does;
            // "31/02/2024" has digits but is no date, so the first such column's name is reported
            // and later ones do not overwrite it.
            if (Funcoes::OnlyDigit(text).isEmpty())
                break; // a blank date (the empty mask)
            const QDate date = QDate::fromString(text.trimmed(), QStringLiteral("dd/MM/yyyy"));
            if (date.isValid())
                person.set(column.name, date);
            else if (invalidDate && invalidDate->isEmpty())
                *invalidDate = column.name;
            break;
        }
        case Kind::Text: {
            QString value = text;
            if (column.textCase == TextCase::Upper)
                value = value.toUpper();
            else if (column.textCase == TextCase::Lower)
                value = value.toLower();
            // "111.222.333-44" and "11122233344" both reduce to 11 digits with nothing else left
            // and are stored masked; text of only dots, hyphens, slashes and blanks is cleared;
            // anything else, such as "ABC", is kept as typed for check to judge.
            if (column.name == kCpf) {
                // The dotted form with the hyphen before the check digits; blanks are no CPF.
                const QString digits = Funcoes::OnlyDigit(value);
                QString punctuation = value;
                punctuation.remove(QRegularExpression(QStringLiteral("[\\s.\\-/]")));
                if (punctuation.isEmpty())
                    value.clear();
                else if (digits.size() == 11 && punctuation == digits)
                    value = Funcoes::MascaraCnpjCpfCei(digits);
            }
            // Blank text is not set, so it is written as null.
            if (!value.trimmed().isEmpty())
                person.set(column.name, value);
            break;
        }
        }
    }
    return person;
}

Check check(const QSqlDatabase &db, const Responsible &person)
{
    // The checks run in this order and the first failure is returned with its column name, for the
    // window to point at.
    if (person.empresa() <= 0)
        return {ResponsibleMessages::kEmpresaObrigatoria, kEmpresa};
    if (!entityName(db, person.empresa()))
        return {ResponsibleMessages::entidadeNaoCadastrada(person.empresa()), kEmpresa};
    const QString cpf = person.text(kCpf);
    // A blank CPF passes; only a filled one is validated.
    if (!cpf.trimmed().isEmpty() && !Funcoes::ValidaCPF(cpf))
        return {ResponsibleMessages::kCpfInvalido, kCpf};
    if (person.text(kTipoRelat).trimmed().isEmpty())
        return {ResponsibleMessages::kTipoCargoObrigatorio, kTipoRelat};
    return {};
}

qint64 save(const QSqlDatabase &db, const Responsible &person)
{
    TransactionGuard transaction(db);
    // Checked after the transaction opens, so the entity lookup belongs to the same transaction as
    // the write.
    const Check problem = check(db, person);
    if (!problem.ok())
        throw SicomError(
            problem.message,
            QStringLiteral("RESPONSAVEIS %1: %2").arg(person.codigo()).arg(problem.column));
    qint64 codigo = person.codigo();
    // A code of zero or less marks a new person; any positive code is taken as an existing row to
    // update.
    if (codigo <= 0) {
        // Numbered inside the transaction; the key keeps two persons from sharing a number.
        Responsible numbered = person;
        codigo = nextCodeIn(db);
        numbered.set(kCodigo, codigo);
        insertRow(db, numbered);
    } else {
        QStringList assignments;
        QVariantList params;
        for (const ColumnDef &column : columns()) {
            // CODIGO is left out of SET, so save can never change a person's code.
            if (column.name == kCodigo)
                continue;
            assignments << column.name + QStringLiteral(" = ?");
            params << storedValue(column, person.value(column.name));
        }
        params << QVariant(codigo);
        const int rows = Sql::execute(db,
                                      QStringLiteral("UPDATE RESPONSAVEIS SET %1 WHERE CODIGO = ?")
                                          .arg(assignments.join(QStringLiteral(", "))),
                                      params);
        // No row updated means the person was deleted meanwhile; throwing skips the commit.
        if (rows < 1)
            throw SicomError(ResponsibleMessages::kRegistroExcluidoPorOutro,
                             QStringLiteral("Record/Key deleted: RESPONSAVEIS %1").arg(codigo));
    }
    transaction.commit();
    return codigo;
}

void remove(const QSqlDatabase &db, qint64 codigo)
{
    TransactionGuard transaction(db);
    const int rows = Sql::execute(db, QStringLiteral("DELETE FROM RESPONSAVEIS WHERE CODIGO = ?"),
                                  {QVariant(codigo)});
    // Deleting no row means the person was already gone; the throw skips the commit.
    if (rows < 1)
        throw SicomError(ResponsibleMessages::kRegistroExcluidoPorOutro,
                         QStringLiteral("Record/Key deleted: RESPONSAVEIS %1").arg(codigo));
    transaction.commit();
}

} // namespace ResponsibleRegister
