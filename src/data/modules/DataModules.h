#pragma once

#include "data/fb/Database.h"

#include <memory>

namespace cp::data {

class TDm;
class TDmconf;
class TDmUtils;
class TDmLk;
class TDmAuxiliar;
class TDmConsultas;
class TDmMovimento;
class StartupProgress;

// The seven data modules of the run, created in their fixed order and destroyed in the
// reverse one. While an instance lives, the accessors below reach its modules, as every
// window and module does.
class DataModules {
public:
    DataModules();
    ~DataModules();
    DataModules(const DataModules&) = delete;
    DataModules& operator=(const DataModules&) = delete;

    // Start-up: Dm connects from the seat's settings, then each module does its opening
    // work. False when the user cancelled the installation dialog.
    bool createAtStartup(StartupProgress& progress);
    // Without the seat file (tests, tools): Dm connects to `params` and Dmconf opens the
    // company whose CNPJ is given.
    void createFor(const fb::ConnectionParams& params, const QString& companyCnpj,
                   StartupProgress& progress);

    struct Owned;

private:
    void createRest(const QString& companyCnpj, StartupProgress& progress);
    std::unique_ptr<Owned> owned_;
};

TDm& Dm();
TDmconf& Dmconf();
TDmUtils& DmUtils();
TDmLk& DmLk();
TDmAuxiliar& DmAuxiliar();
TDmConsultas& DmConsultas();
TDmMovimento& DmMovimento();

} // namespace cp::data
