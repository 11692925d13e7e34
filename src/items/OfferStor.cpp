/*
 * Turns the shop's offer files into a sorted catalogue and refuses those whose price and contents
 * do not fit together. LoadAll drives the rest: for each file it reads the text through Fields,
 * passes the result to Check, and only then gives the offer its id and title id. Problems go to
 * the shared report, and an offer that caused one is left out while the others still load.
 */
#include "items/OfferStor.h"

#include <algorithm>

#include "items/ContentFields.h"
#include "items/ContentKind.h"
#include "items/ContentReader.h"
#include "items/ContentReport.h"
#include "platform/Resources.h"

// The position of each name is the integer value of its OfferStorType, so the two lists have to
// change together.
const char* const OfferStor::typeNames[OfferStor::kTypeCount] = {"Chest", "GoodOffer", "CurrencyCommon",
                                                                 "CurrencyDonat", "Other"};

void OfferStor::InitId(const std::string& name) {
    offerStorInfo.id = name;
    head = "id_" + name + "_name";
}

std::vector<std::string> OfferStor::TextIds() const {
    std::vector<std::string> ids{head};
    if (IsSpecial()) ids.push_back("id_" + offerStorInfo.id + "_description");
    return ids;
}

void OfferStor::Fields(FieldVisitor& v) {
    ContentFields::Required(v, {"offerStorType"});
    ContentFields::Enum(v, "offerStorType", offerStorType, typeNames);
    v.Int("order", order, 0, 1000);
    ContentFields::Id(v, "currencyCost", currencyCost, "currency");
    v.Int("costCurrency", costCurrency, 0, SaveLimits::kMaxCount);
    ContentFields::Id(v, "currencyReward", currencyReward, "currency");
    v.Int("rewardCurrency", rewardCurrency, 0, SaveLimits::kMaxCount);
    ContentFields::Id(v, "box", box, "box");
    ContentFields::Id(v, "reward", reward, "drop table");
}

// Special offers are judged first and return early, so the price and content rules of the tabs are
// not applied to them.
void OfferStor::Check(const OfferStor& offer, const std::string& file, ContentReport& report) {
    if (offer.IsSpecial()) {
        // The video is the price; a price in a currency as well would never be asked for.
        if (!offer.currencyCost.empty() || offer.costCurrency != 0)
            report.Error(file, offer.currencyCost.empty() ? "costCurrency" : "currencyCost",
                         "expected no price: a special offer is paid for by a rewarded video");
        if (!offer.currencyReward.empty() || offer.rewardCurrency != 0 || !offer.box.empty())
            report.Error(file, "reward", "expected the drop table alone: a special offer gives only its roll");
        return;
    }
    if (offer.currencyCost.empty() || offer.costCurrency <= 0)
        report.Error(file, "costCurrency", "expected the currency the offer costs and an amount above 0");
    if (offer.offerStorType == OfferStorType::Chest) {
        // A chest needs only its box here; the other four types need a currency and a positive
        // amount.
        if (offer.box.empty()) report.Error(file, "box", "expected the box a chest offer gives");
    } else if (offer.currencyReward.empty() || offer.rewardCurrency <= 0) {
        report.Error(file, "rewardCurrency", "expected a currency and an amount above 0");
    }
}

std::vector<OfferStor> OfferStor::LoadAll(const Resources& resources, ContentReport& report) {
    std::vector<OfferStor> out;
    for (const std::string& id : ContentKinds::FileIds(resources, kFolder)) {
        const std::string file = ContentKinds::FileName(kFolder, id);
        std::optional<std::string> body = resources.LoadText(std::string(kFolder) + "/" + id);
        if (!body) continue;
        // Read and Check both write to this report, so a count that has grown by the end marks
        // this offer as faulty, whatever earlier files added.
        const size_t before = report.Issues().size();
        OfferStor offer;
        ContentReader reader(report);
        if (!reader.Read(file, *body, MakeRecordRef(offer))) continue;
        Check(offer, file, report);
        if (report.Issues().size() != before) continue;
        // The file name is the id: a file "pack_a" gets the title id "id_pack_a_name".
        offer.InitId(id);
        out.push_back(std::move(offer));
    }
    // The stable sort leaves offers with equal `order` in the sequence FileIds gave them.
    std::stable_sort(out.begin(), out.end(), [](const OfferStor& a, const OfferStor& b) { return a.order < b.order; });
    return out;
}
