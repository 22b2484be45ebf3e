/*
 * Owns the program's seven data modules and publishes the most recently constructed owner through
 * a file-level pointer, which the global accessors read. Creation makes Dm first and connects it,
 * then createRest builds the others in a fixed sequence, and some of them read modules built
 * before them. Destruction resets them in the reverse sequence. An accessor called before its
 * module exists, or with no owner alive, throws DatasetError rather than returning a null
 * reference.
 */
#include "data/modules/DataModules.h"

#include "core/ConfigFile.h"
#include "data/DatasetError.h"
#include "data/modules/Dm.h"
#include "data/modules/DmAuxiliar.h"
#include "data/modules/DmConsultas.h"
#include "data/modules/DmLk.h"
#include "data/modules/DmMovimento.h"
#include "data/modules/DmUtils.h"
#include "data/modules/Dmconf.h"
#include "data/modules/StartupProgress.h"

namespace cp::data {

struct DataModules::Owned {
    std::unique_ptr<TDm> dm;
    std::unique_ptr<TDmconf> dmconf;
    std::unique_ptr<TDmUtils> dmUtils;
    std::unique_ptr<TDmLk> dmLk;
    std::unique_ptr<TDmAuxiliar> dmAuxiliar;
    std::unique_ptr<TDmConsultas> dmConsultas;
    std::unique_ptr<TDmMovimento> dmMovimento;
};

namespace {

// Set by each constructor, so a second DataModules replaces the first as the one the accessors
// see. It is cleared only by the destructor of the instance it still points to.
DataModules::Owned* current = nullptr;

// Takes a pointer to the slot rather than the module, so the accessors can pass null when no owner
// exists. Both that case and an empty slot give the same error, naming the module.
template <typename T> T& need(const std::unique_ptr<T>* module, const char* name) {
    if (!module || !*module)
        throw DatasetError(QStringLiteral("Módulo de dados %1 ainda não foi criado")
                               .arg(QString::fromLatin1(name)));
    return **module;
}

} // namespace

DataModules::DataModules()
    : owned_(std::make_unique<Owned>()) {
    current = owned_.get();
}

DataModules::~DataModules() {
    // Reverse order of creation: the connection goes last.
    owned_->dmMovimento.reset();
    owned_->dmConsultas.reset();
    owned_->dmAuxiliar.reset();
    owned_->dmLk.reset();
    owned_->dmUtils.reset();
    owned_->dmconf.reset();
    owned_->dm.reset();
    if (current == owned_.get())
        current = nullptr;
}

// When the user cancels installation, only Dm exists and false is returned, and the other
// accessors throw until a later creation. The company is chosen by the CNPJ under DADOS in the
// seat's settings.
bool DataModules::createAtStartup(StartupProgress& progress) {
    owned_->dm = std::make_unique<TDm>();
    if (!owned_->dm->ConectaPelaConfiguracao(progress))
        return false;
    createRest(ReadConfigValue(QStringLiteral("DADOS"), QStringLiteral("CNPJ")), progress);
    return true;
}

void DataModules::createFor(const fb::ConnectionParams& params, const QString& companyCnpj,
                            StartupProgress& progress) {
    owned_->dm = std::make_unique<TDm>();
    owned_->dm->Database.setParams(params);
    owned_->dm->Database.connect();
    createRest(companyCnpj, progress);
}

// DmAuxiliar's constructor reaches Dm through the accessor, so Dm has to be in place before this
// runs.
void DataModules::createRest(const QString& companyCnpj, StartupProgress& progress) {
    owned_->dmconf = std::make_unique<TDmconf>();
    owned_->dmconf->AbreNaInicializacao(companyCnpj, progress);
    owned_->dmUtils = std::make_unique<TDmUtils>();
    owned_->dmLk = std::make_unique<TDmLk>();
    owned_->dmLk->QLkUsuarios->open();
    owned_->dmAuxiliar = std::make_unique<TDmAuxiliar>();
    owned_->dmConsultas = std::make_unique<TDmConsultas>();
    owned_->dmMovimento = std::make_unique<TDmMovimento>();
}

TDm& Dm() {
    return need(current ? &current->dm : nullptr, "Dm");
}
TDmconf& Dmconf() {
    return need(current ? &current->dmconf : nullptr, "Dmconf");
}
TDmUtils& DmUtils() {
    return need(current ? &current->dmUtils : nullptr, "DmUtils");
}
TDmLk& DmLk() {
    return need(current ? &current->dmLk : nullptr, "DmLk");
}
TDmAuxiliar& DmAuxiliar() {
    return need(current ? &current->dmAuxiliar : nullptr, "DmAuxiliar");
}
TDmConsultas& DmConsultas() {
    return need(current ? &current->dmConsultas : nullptr, "DmConsultas");
}
TDmMovimento& DmMovimento() {
    return need(current ? &current->dmMovimento : nullptr, "DmMovimento");
}

} // namespace cp::data
