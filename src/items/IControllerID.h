#pragma once
// A catalog definition with an id: the authoring operations that derive the record id and the two
// text ids from the template's name, and copy the text ids for the translators.
class IControllerID {
public:
    virtual ~IControllerID() = default;
    virtual void InitId() = 0;
    virtual void GetId() = 0;
};
