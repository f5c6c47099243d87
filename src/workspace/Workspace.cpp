#include "workspace/Workspace.h"

#include "workspace/Projekt.h"

namespace vertano {

Workspace::Workspace() {
    nastaveni.Default();
    jazyk.Default(nastaveni);
    chyby.Default();
    info.Default();
    state.MarkSaved(SettingsAsStored(nastaveni));
}

void Workspace::NastavitJazyk(const Jazyk typJazyk) {
    if (typJazyk != Jazyk::Cestina && typJazyk != Jazyk::Anglictina) return;
    if (typJazyk != nastaveni.typJazyk) state.ReportTextsChanged();
    nastaveni.typJazyk = typJazyk;
    ObnovitTexty();
}

void Workspace::ObnovitTexty() {
    jazyk.Default(nastaveni);
}

}  // namespace vertano
