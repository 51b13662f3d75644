// Internal to the framework. The static connect reactor: one process-wide select reactor
// on a thread named "con" that every session factory of the process may connect on, so
// that blocking connects do not stall the factories' own reactors; and the process-wide
// switch that selects it (on at load; the user API engine turns it off before it creates
// an engine). Any thread: the record is created once under a lock, its thread started
// once under its own lock. Owns the record and the reactor.
#pragma once

namespace tavir_wux {

class CSelectReactor;

// Prints the information line when use changes the switch; with use and bind also records
// the CPU binding on the reactor's thread (nothing applies it) and prints its line.
void SetStaticConnectReactor(bool use, bool bind, int cpu);
bool IsStaticConnectReactorOn();

// The reactor, created on first use; its thread is not started by that.
CSelectReactor* GetStaticConnectReactor();
// Starts the "con" thread once per process and prints its start line.
void StartStaticConnectReactor();
// Whether the "con" thread was started; neither creates the record.
bool IsStaticConnectReactorStarted();
bool StaticConnectReactorExists();

// The start-up step: creates the record. The exit step: stops and joins a started thread,
// then destroys the reactor; a later first use creates a new one.
void CreateStaticConnectReactor();
void DestroyStaticConnectReactor();

}  // namespace tavir_wux
