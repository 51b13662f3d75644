// Test support: received FTDC packages made in memory, field by field, with bodies that
// may be cut, lengthened or claim more bytes than the package holds. Any thread.
#pragma once

#include <arpa/inet.h>

#include <cstdint>
#include <memory>
#include <string>

#include "ftdprotocol/FieldDescribe.h"
#include "ftdprotocol/FtdcPackage.h"

namespace enginetest {

// The wire body of a record.
template <class T>
std::string WireOf(const T& record) {
  std::string wire(T::m_Describe.m_nStreamSize, '\0');
  T::m_Describe.StructToStream(&record, &wire[0], false);
  return wire;
}

// A field header (id, length) followed by body; length is the body's size unless given.
inline std::string FieldBytes(uint16_t id, const std::string& body, int length = -1) {
  uint16_t header[2] = {htons(id), htons(static_cast<uint16_t>(length < 0 ? body.size() : length))};
  return std::string(reinterpret_cast<const char*>(header), sizeof header) + body;
}
template <class T>
std::string FieldOf(const T& record) {
  return FieldBytes(T::m_Describe.m_FieldID, WireOf(record));
}

class PackageBuilder {
 public:
  PackageBuilder(uint32_t tid, uint8_t chain = tavir_wux::FTDC_CHAIN_LAST) : m_Package(new tavir_wux::CFTDCPackage) {
    m_Package->ConstructAllocate(60000, 1000);
    m_Package->PreparePackage(tid, chain);
  }
  PackageBuilder& RequestId(uint32_t id) {
    m_Package->GetFTDCHeader()->SetRequestId(id);
    return *this;
  }
  PackageBuilder& Series(uint16_t series, uint32_t sequenceNo = 0) {
    m_Package->GetFTDCHeader()->SetSequenceSeries(series);
    m_Package->GetFTDCHeader()->SetSequenceNumber(sequenceNo);
    return *this;
  }
  PackageBuilder& Bytes(const std::string& bytes) {
    m_Package->AppendData(bytes.data(), static_cast<int>(bytes.size()));
    return *this;
  }
  template <class T>
  PackageBuilder& Add(const T& record) {
    return Bytes(FieldOf(record));
  }
  tavir_wux::CFTDCPackage* Get() {
    m_Package->MakePackage();
    return m_Package.get();
  }

 private:
  std::unique_ptr<tavir_wux::CFTDCPackage> m_Package;
};

}  // namespace enginetest
